#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>

namespace testsupport {

// Fails the test run when a test ends with a top-level window still shown: a window left open
// hides a missing close in the code under test and leaks into the tests after it. The windows
// found are closed so the next test starts clean. Including this header installs the guard.
class NoWindowsLeft : public testing::EmptyTestEventListener {
public:
    void OnTestEnd(const testing::TestInfo& test) override {
        if (!QApplication::instance())
            return;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::string open;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (!widget->isVisible())
                continue;
            open += " \"" + describe(widget) + "\"";
            widget->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!open.empty())
            ADD_FAILURE() << test.test_suite_name() << "." << test.name()
                          << " left top-level windows open:" << open;
    }

private:
    static std::string describe(const QWidget* widget) {
        const QString title = widget->windowTitle();
        if (!title.isEmpty())
            return title.toStdString();
        return widget->metaObject()->className();
    }
};

namespace detail {
inline const bool noWindowsLeftInstalled = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new NoWindowsLeft);
    return true;
}();
} // namespace detail

} // namespace testsupport
