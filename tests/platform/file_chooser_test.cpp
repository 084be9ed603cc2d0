#include "platform/controls/FileChooser.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Every column of the open dialog shows its texts whole: the size, the type and the date, and
// the name of a file as long as result files are often called.
TEST(FileChooser, OpensWideEnoughForItsColumns) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("results-of-the-national-lottery-2026.csv")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(100 * 1024, 'x'));
    file.close();

    std::vector<std::string> cut;
    bool listed = false;
    // The dialog lists the folder and lays its columns out after it shows, in its own time.
    const QDeadlineTimer deadline(3000);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        auto* details = dialog ? dialog->findChild<QTreeView*>() : nullptr;
        if (!details)
            return;
        listed = details->model()->rowCount(details->rootIndex()) > 0;
        if (!listed && !deadline.hasExpired())
            return;
        QStyleOptionViewItem option;
        option.initFrom(details->viewport());
        option.font = details->font();
        const QModelIndex first = details->model()->index(0, 0, details->rootIndex());
        cut.clear();
        for (int column = 0; listed && column < details->header()->count(); ++column) {
            const int needed =
                details->itemDelegate()->sizeHint(option, first.siblingAtColumn(column)).width();
            if (details->header()->sectionSize(column) < needed)
                cut.push_back(
                    details->model()->headerData(column, Qt::Horizontal).toString().toStdString());
        }
        if (!cut.empty() && !deadline.hasExpired())
            return;
        poll.stop();
        dialog->reject();
    });
    poll.start(20);

    EXPECT_EQ(platform::ChooseOpenFile(
                  {"Import Drawings", "Text files (*.csv)", folder.path().toStdString()}),
              std::nullopt);
    EXPECT_TRUE(listed);
    EXPECT_EQ(cut, std::vector<std::string>{});
}

} // namespace
