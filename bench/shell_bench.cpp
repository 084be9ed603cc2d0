#include "bench/BudgetMain.h"
#include "shell/CDKPApp.h"
#include "shell/CMainFrame.h"

#include <QCoreApplication>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// The user's folders of a run of its own: no settings of a real installation are read, and no
// running copy of the program answers the single-copy check.
std::filesystem::path PrivateHome() {
    static const std::filesystem::path home = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "dkp-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            return std::filesystem::path();
        for (const char* variable :
             {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
            ::setenv(variable, pattern.c_str(), 1);
        if (std::getenv("QT_QPA_PLATFORM") == nullptr)
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        return std::filesystem::path(pattern);
    }();
    return home;
}

// From nothing to the main window shown: the application object with its Qt application, the
// settings, the engine, the templates, the main frame with toolbar, combo boxes and status bar.
void StartToFirstWindow(benchmark::State& state) {
    if (PrivateHome().empty()) {
        state.SkipWithError("no scratch folder");
        return;
    }
    int argc = 1;
    char name[] = "drawkeep";
    char* argv[] = {name, nullptr};
    for (auto _ : state) {
        auto application = std::make_unique<shell::CDKPApp>(argc, argv);
        if (!application->initInstance() || !application->mainFrame()) {
            state.SkipWithError("the program did not start");
            break;
        }
        QCoreApplication::processEvents();
        state.PauseTiming();
        application->mainFrame()->close();
        application.reset();
        state.ResumeTiming();
    }
    std::error_code ignored;
    std::filesystem::remove_all(PrivateHome(), ignored);
}

const auto registration = dkp::bench::Budget("start to first window", 300.0, StartToFirstWindow);

} // namespace
