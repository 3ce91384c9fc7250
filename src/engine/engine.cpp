/*
 * Keeps a pointer to the one live engine, through which the free functions reach its parts. It is
 * set once the members are built and cleared before they are destroyed, so a member's constructor
 * or destructor must not use these functions: they would dereference null.
 */
#include "engine/engine.h"

#include <stdexcept>

#include "engine/text.h"

namespace quill {
namespace {

Engine* running = nullptr;

}  // namespace

Engine::Engine(const Platform& machine)
    : platform(machine),
      random(machine.seed),
      store(machine.save_file, machine.observer),
      input(machine.device, machine.observer),
      director(machine.device, input, machine.observer) {
    // A constructor that throws runs no destructor of its own, so `running` still points to the
    // earlier engine.
    if (running) throw std::logic_error("another engine is still running");
    running = this;
}

Engine::~Engine() {
    running = nullptr;
}

// clang-format off
Director& director() { return running->director; }
Input& input() { return running->input; }
Store& store() { return running->store; }
Random& random_source() { return running->random; }
Device& device() { return running->platform.device; }
Assets& assets() { return running->platform.assets; }
AudioPlayer& audio() { return running->platform.audio; }
Activity& activity() { return running->platform.activity; }
// clang-format on

void debug_log(const char* pattern, ...) {
    if (!running->platform.debug_log) return;
    std::va_list arguments;
    va_start(arguments, pattern);
    running->platform.console.debug(formatted_from(pattern, arguments));
    va_end(arguments);
}

void report_problem(std::string_view line) {
    running->platform.console.problem(line);
}

}  // namespace quill
