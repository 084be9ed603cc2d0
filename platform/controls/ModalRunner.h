#pragma once

namespace platform {

class Dialog;

// The seam of modal dialogs: the real runner runs the dialog's event loop until it closes;
// tests install a runner that acts on the live dialog instead.
class ModalRunner {
public:
    virtual ~ModalRunner() = default;
    // Runs an open dialog; returns its result.
    virtual int run(Dialog& dialog) = 0;
};

// Runs the dialog's own event loop.
class QtModalRunner : public ModalRunner {
public:
    int run(Dialog& dialog) override;
};

// Returns the previously installed runner so a scope can put it back; null restores the Qt one.
ModalRunner* InstallModalRunner(ModalRunner* runner);
ModalRunner& CurrentModalRunner();

} // namespace platform
