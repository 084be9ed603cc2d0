#include "platform/controls/Progress.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <algorithm>
#include <limits>

namespace platform {

namespace {

Progress* g_installedProgress = nullptr;
std::string g_caption;

// A step shorter than this shows no window at all.
constexpr int showAfterMs = 400;
// Repainting at every line would cost more than the step itself.
constexpr qint64 updateEveryMs = 30;

class QtProgress : public Progress {
public:
    void begin(const std::string& text, std::size_t total) override {
        m_scale = std::max<std::size_t>(
            1, total / static_cast<std::size_t>(std::numeric_limits<int>::max()));
        m_total = total;
        m_dialog =
            std::make_unique<QProgressDialog>(QString::fromStdString(text), QObject::tr("Cancel"),
                                              0, scaled(total), QApplication::activeWindow());
        if (!g_caption.empty())
            m_dialog->setWindowTitle(QString::fromStdString(g_caption));
        m_dialog->setWindowModality(Qt::ApplicationModal);
        m_dialog->setMinimumDuration(showAfterMs);
        m_dialog->setAutoReset(false);
        m_dialog->setAutoClose(false);
        m_dialog->setAccessibleName(QString::fromStdString(text));
        m_dialog->setValue(0);
        m_timer.start();
    }

    bool advance(std::size_t done) override {
        if (!m_dialog)
            return true;
        if (done >= m_total || m_timer.elapsed() >= updateEveryMs) {
            // A modal progress dialog handles the events waiting, the press of Cancel among them.
            m_dialog->setValue(scaled(done));
            m_timer.restart();
        }
        return !m_dialog->wasCanceled();
    }

    void end() override { m_dialog.reset(); }

private:
    int scaled(std::size_t value) const { return static_cast<int>(value / m_scale); }

    std::unique_ptr<QProgressDialog> m_dialog;
    QElapsedTimer m_timer;
    std::size_t m_total = 0;
    std::size_t m_scale = 1;
};

} // namespace

void SetProgressCaption(const std::string& caption) {
    g_caption = caption;
}

Progress* InstallProgress(Progress* progress) {
    Progress* previous = g_installedProgress;
    g_installedProgress = progress;
    return previous;
}

ProgressScope::ProgressScope(const std::string& text, std::size_t total)
    : m_ownProgress(g_installedProgress ? nullptr : std::make_unique<QtProgress>()),
      m_progress(g_installedProgress ? g_installedProgress : m_ownProgress.get()) {
    m_progress->begin(text, total);
}

ProgressScope::~ProgressScope() {
    m_progress->end();
}

} // namespace platform
