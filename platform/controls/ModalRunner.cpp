#include "platform/controls/ModalRunner.h"

#include "platform/controls/Dialog.h"

#include <QDialog>

namespace platform {

namespace {

ModalRunner* installedRunner = nullptr;

} // namespace

int QtModalRunner::run(Dialog& dialog) {
    QDialog* window = dialog.widget();
    if (!window)
        return dialog.result();
    window->exec();
    // The result is what endDialog was given, whatever QDialog made of it.
    return dialog.result();
}

ModalRunner* InstallModalRunner(ModalRunner* runner) {
    ModalRunner* previous = installedRunner;
    installedRunner = runner;
    return previous;
}

ModalRunner& CurrentModalRunner() {
    static QtModalRunner qtRunner;
    return installedRunner ? *installedRunner : qtRunner;
}

} // namespace platform
