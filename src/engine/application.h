#pragma once

#include <memory>

namespace quill {

/// The game, as the platform sees it.
class Application {
public:
    virtual ~Application() = default;

    /// Starts the game. False if it cannot run.
    virtual bool launch() = 0;
    virtual void enter_background() = 0;
    virtual void enter_foreground() = 0;
    /// Called before the launch, to say what the drawing surface must offer.
    virtual void init_context_attributes() = 0;
};

/// Defined by the game, so that no platform has to know it. May be called before there is an engine.
std::unique_ptr<Application> create_application();

}  // namespace quill
