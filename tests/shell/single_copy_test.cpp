#include "tests/support/TempFolder.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace shelltest {
namespace {

using Copies = std::vector<std::unique_ptr<QProcess>>;

long Running(const Copies& copies) {
    return std::count_if(copies.begin(), copies.end(), [](const std::unique_ptr<QProcess>& copy) {
        return copy->state() != QProcess::NotRunning;
    });
}

// Copies of the real program started at the same moment: exactly one stays and answers as the
// main copy, the others hand over and end. Every round kills the main copy, so every round after
// the first also finds the socket a crashed copy left behind.
TEST(SingleCopy, OfCopiesStartedTogetherExactlyOneStays) {
    constexpr int Rounds = 20;
    constexpr int CopiesPerRound = 3;
    const testsupport::TempFolder home;
    const QString folder = QString::fromStdString(home.path().string());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable :
         {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        environment.insert(QString::fromLatin1(variable), folder);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString socketName = folder + QStringLiteral("/DKP-%1").arg(getuid());

    for (int round = 0; round < Rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Copies copies;
        for (int i = 0; i < CopiesPerRound; ++i) {
            copies.push_back(std::make_unique<QProcess>());
            copies.back()->setProcessEnvironment(environment);
            copies.back()->setStandardOutputFile(QProcess::nullDevice());
            copies.back()->setStandardErrorFile(QProcess::nullDevice());
        }
        for (const std::unique_ptr<QProcess>& copy : copies)
            copy->start(QStringLiteral(DKP_PROGRAM), {QStringLiteral("-e")});
        for (const std::unique_ptr<QProcess>& copy : copies)
            ASSERT_TRUE(copy->waitForStarted());

        const QDeadlineTimer deadline(15000);
        while (Running(copies) > 1 && !deadline.hasExpired()) {
            // A process learns that it ended only while it is waited on.
            for (const std::unique_ptr<QProcess>& copy : copies)
                copy->waitForFinished(10);
        }

        const auto main = std::find_if(copies.begin(), copies.end(), [](const auto& copy) {
            return copy->state() != QProcess::NotRunning;
        });
        const long running = Running(copies);
        for (const std::unique_ptr<QProcess>& copy : copies) {
            if (copy->state() != QProcess::NotRunning)
                continue;
            EXPECT_EQ(copy->exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(copy->exitCode(), 0);
        }
        if (main != copies.end()) {
            QLocalSocket socket;
            socket.connectToServer(socketName);
            EXPECT_TRUE(socket.waitForConnected(5000)) << "the copy that stays answers";
        }
        for (const std::unique_ptr<QProcess>& copy : copies) {
            copy->kill();
            copy->waitForFinished();
        }
        ASSERT_EQ(running, 1);
    }
}

} // namespace
} // namespace shelltest
