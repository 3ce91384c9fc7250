#pragma once

#include <span>

#include "engine/application.h"
#include "engine/director.h"

namespace quill {

class AppDelegate final : public Application {
public:
    /// Begins a new run: nothing that an earlier one in this process kept in memory survives.
    explicit AppDelegate(std::span<const SceneEntry> scenes);

    bool launch() override;
    void enter_background() override;
    void enter_foreground() override;
    void init_context_attributes() override;

private:
    std::span<const SceneEntry> scenes_;
};

}  // namespace quill
