#include "platform/documents/MainFrame.h"

#include "platform/controls/ComboBox.h"
#include "platform/controls/DialogTemplate.h"
#include "platform/documents/Application.h"
#include "platform/documents/ChildFrame.h"
#include "platform/documents/Document.h"
#include "platform/documents/MenuBuilder.h"
#include "platform/documents/StandardIds.h"
#include "platform/documents/StandardPrompts.h"
#include "platform/documents/Templates.h"
#include "platform/documents/View.h"
#include "platform/printing/PainterDrawingContext.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QMimeData>
#include <QPixmap>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QToolBar>
#include <QUrl>
#include <algorithm>

namespace platform {
namespace {

constexpr int ButtonWidth = 16;
constexpr int ButtonHeight = 15;

const char* paneCaption(StatusPane pane) {
    switch (pane) {
    case StatusPane::CapsLock:
        return "CAP";
    case StatusPane::NumLock:
        return "NUM";
    case StatusPane::ScrollLock:
        return "SCRL";
    case StatusPane::Message:
        break;
    }
    return "";
}

} // namespace

MainFrame::MainFrame()
    : m_mdiArea(new QMdiArea(this)), m_menus(std::make_unique<MenuBuilder>(this)) {
    setCentralWidget(m_mdiArea);
    m_mdiArea->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, [this] { activeChildChanged(); });
    fitScreen();
    addFrameworkCommands();
}

MainFrame::~MainFrame() {
    // The window area reports its children going while the frame's members are already gone.
    disconnect(m_mdiArea, nullptr, this, nullptr);
}

std::string MainFrame::placement() const {
    const QRect normal = normalGeometry();
    return QStringLiteral("%1,%2,%3,%4,%5")
        .arg(normal.x())
        .arg(normal.y())
        .arg(normal.width())
        .arg(normal.height())
        .arg(isMaximized() ? 1 : 0)
        .toStdString();
}

void MainFrame::setPlacement(const std::string& placement) {
    const QStringList fields = QString::fromStdString(placement).split(QLatin1Char(','));
    std::vector<int> values;
    for (const QString& field : fields) {
        bool ok = false;
        values.push_back(field.trimmed().toInt(&ok));
        if (!ok) {
            values.clear();
            break;
        }
    }
    const QRect wanted =
        values.size() == 5 ? QRect(values[0], values[1], values[2], values[3]) : QRect();
    const QScreen* screen = wanted.isValid() ? QGuiApplication::screenAt(wanted.center()) : nullptr;
    if (!screen) {
        fitScreen();
        return;
    }
    // A screen smaller than the one the window was last on still shows all of it.
    const QRect available = screen->availableGeometry();
    QRect placed(wanted.topLeft(), wanted.size().boundedTo(available.size()));
    placed.moveLeft(
        std::clamp(placed.left(), available.left(), available.right() - placed.width() + 1));
    placed.moveTop(
        std::clamp(placed.top(), available.top(), available.bottom() - placed.height() + 1));
    setGeometry(placed);
    setWindowState(values[4] != 0 ? Qt::WindowMaximized : Qt::WindowNoState);
}

void MainFrame::fitScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        resize(900, 650);
        return;
    }
    // Room to spare for the window's frame and the desktop's panels; on a small screen the
    // listings' lines still want 900 by 650.
    const QRect available = screen->availableGeometry();
    const QSize size =
        (available.size() * 3 / 4).expandedTo(QSize(900, 650)).boundedTo(available.size() * 9 / 10);
    QRect placed(QPoint(), size);
    placed.moveCenter(available.center());
    setGeometry(placed);
}

bool MainFrame::loadFrame(int resourceId) {
    m_resourceId = resourceId;
    showMenuOf(nullptr);
    installAccelerators(resourceId);
    updateTitle();
    return onCreate() != -1;
}

void MainFrame::setWindowClassName(const std::string& name) {
    m_windowClassName = name;
    setObjectName(QString::fromStdString(name));
}

ChildFrame* MainFrame::activeChildFrame() const {
    // The current sub-window stays current while another program has the focus.
    auto* child = dynamic_cast<ChildFrame*>(m_mdiArea->currentSubWindow());
    if (child && child->view())
        return child;
    return nullptr;
}

Document* MainFrame::activeDocument() const {
    const ChildFrame* child = activeChildFrame();
    return child ? child->document() : nullptr;
}

View* MainFrame::activeView() const {
    const ChildFrame* child = activeChildFrame();
    return child ? child->view() : nullptr;
}

std::vector<ChildFrame*> MainFrame::childFrames() const {
    std::vector<ChildFrame*> frames;
    for (QMdiSubWindow* window : m_mdiArea->subWindowList(QMdiArea::CreationOrder)) {
        auto* child = dynamic_cast<ChildFrame*>(window);
        if (child && child->view())
            frames.push_back(child);
    }
    return frames;
}

int MainFrame::cascadeStep(const ChildFrame* frame) const {
    return std::max(1, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, frame));
}

void MainFrame::addChildFrame(ChildFrame* frame) {
    const int before = static_cast<int>(m_mdiArea->subWindowList().size());
    m_mdiArea->addSubWindow(frame);
    const QSize area = m_mdiArea->size();
    const QSize size(std::max(480, area.width() * 3 / 4), std::max(320, area.height() * 3 / 4));
    frame->resize(size);
    // Each new window one title bar below and right of the one before, as a cascade places it,
    // starting again at the corner where it would leave the area: Qt's own placement puts a
    // second window of this size beside the first, mostly outside the area.
    const int step = cascadeStep(frame);
    const int room = std::min(area.width() - size.width(), area.height() - size.height());
    const int places = std::max(1, room / step + 1);
    const int position = (before % places) * step;
    frame->move(position, position);
}

void MainFrame::widenToContents(ChildFrame* frame) {
    const QWidget* contents = frame->widget();
    if (!contents)
        return;
    const int wanted = contents->sizeHint().width() + frame->width() - contents->width();
    const int room = std::max(frame->width(), m_mdiArea->width() - frame->x());
    if (wanted > frame->width())
        frame->resize(std::min(wanted, room), frame->height());
}

bool MainFrame::createToolbar(int resourceId) {
    Application* application = Application::instance();
    if (!application)
        return false;
    const std::optional<platform::ToolbarTemplate> entries =
        application->resources().toolbar(resourceId);
    if (!entries)
        return false;
    const QImage strip(
        QString::fromStdString(application->resources().toolbarImagePath(resourceId)));
    const auto buttons = std::count_if(entries->entries.begin(), entries->entries.end(),
                                       [](int command) { return command != 0; });
    if (strip.isNull() || strip.width() < buttons * ButtonWidth || strip.height() < ButtonHeight)
        return false;

    m_toolbar = addToolBar(QStringLiteral("Toolbar"));
    m_toolbar->setObjectName(QStringLiteral("toolbar"));
    m_toolbar->setMovable(false);
    m_toolbar->setIconSize(QSize(ButtonWidth, ButtonHeight));
    m_toolbarEntries.clear();
    int image = 0;
    bool afterSeparator = true;
    for (const int command : entries->entries) {
        if (command == 0) {
            // A run of separators is room for controls; it shows as one gap.
            m_toolbarEntries.push_back(afterSeparator ? nullptr : m_toolbar->addSeparator());
            afterSeparator = true;
            continue;
        }
        const std::string prompt = application->commandPrompt(command);
        QAction* action =
            m_toolbar->addAction(QIcon(QPixmap::fromImage(strip.copy(image * ButtonWidth, 0,
                                                                     ButtonWidth, ButtonHeight))),
                                 QString::fromStdString(TooltipPart(prompt)));
        action->setStatusTip(QString::fromStdString(PromptPart(prompt)));
        connect(action, &QAction::triggered, this, [command] {
            if (Application* running = Application::instance())
                running->sendCommand(command);
        });
        m_toolbarActions[command] = action;
        m_toolbarEntries.push_back(action);
        afterSeparator = false;
        ++image;
    }
    m_toolbarCommands = entries->entries;
    return true;
}

ComboBox* MainFrame::createToolbarComboBox(int controlId, int entryIndex, int width,
                                           int dropDownHeight, bool sorted) {
    const auto index = static_cast<std::size_t>(entryIndex);
    if (!m_toolbar || entryIndex < 0 || index >= m_toolbarCommands.size() ||
        m_toolbarCommands[index] != 0)
        return nullptr;
    auto combo = std::make_unique<ComboBox>(m_toolbar, sorted ? platform::Sorted : 0u);
    QComboBox* widget = combo->widget();
    widget->setFixedWidth(width);
    // Rows of the drop-down list that fit its height.
    const int rowHeight = std::max(1, widget->fontMetrics().height() + 2);
    widget->setMaxVisibleItems(std::max(1, dropDownHeight / rowHeight));
    Application* application = Application::instance();
    if (application) {
        const std::string prompt = application->commandPrompt(controlId);
        widget->setStatusTip(QString::fromStdString(PromptPart(prompt)));
        widget->setToolTip(QString::fromStdString(TooltipPart(prompt)));
        widget->setAccessibleName(QString::fromStdString(TooltipPart(prompt)));
    }
    combo->setOnSelectionChange([controlId] {
        if (Application* running = Application::instance())
            running->sendCommand(controlId, Notification::SelectionChange);
    });

    QAction* before = nullptr;
    for (std::size_t next = index + 1; next < m_toolbarEntries.size() && !before; ++next)
        before = m_toolbarEntries[next];
    const QList<QAction*> actions = m_toolbar->actions();
    const qsizetype position = before ? actions.indexOf(before) : actions.size();
    if (position > 0 && !actions[position - 1]->isSeparator())
        m_toolbar->insertSeparator(before);
    QAction* placed =
        before ? m_toolbar->insertWidget(before, widget) : m_toolbar->addWidget(widget);
    m_toolbarEntries[index] = placed;
    m_comboBoxes.push_back({controlId, std::move(combo)});
    return m_comboBoxes.back().combo.get();
}

void MainFrame::setToolbarFont(const FontDescription& font) {
    const QFont qtFont = PainterDrawingContext::MakeFont(font);
    for (const ToolbarControl& control : m_comboBoxes)
        control.combo->widget()->setFont(qtFont);
}

bool MainFrame::createStatusBar(const std::vector<StatusPane>& panes) {
    QStatusBar* bar = statusBar();
    for (const StatusPane pane : panes) {
        auto* label = new QLabel(bar);
        if (pane == StatusPane::Message) {
            m_messagePane = label;
            label->setText(QStringLiteral("Ready"));
            bar->addWidget(label, 1);
            continue;
        }
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("SCRL")) + 12);
        m_panes[pane] = label;
        bar->addPermanentWidget(label);
    }
    if (!m_panes.empty() && !m_lockKeyWatcher) {
        m_lockKeyWatcher = std::make_unique<LockKeyWatcher>([this] { updateLockPanes(); });
        updateLockPanes();
    }
    return m_messagePane != nullptr;
}

std::string MainFrame::messageText() const {
    return m_messagePane ? m_messagePane->text().toStdString() : std::string();
}

std::string MainFrame::paneText(StatusPane pane) const {
    if (pane == StatusPane::Message)
        return messageText();
    const auto found = m_panes.find(pane);
    return found == m_panes.end() ? std::string() : found->second->text().toStdString();
}

void MainFrame::setLockKeyReader(std::function<LockKeyStates()> reader) {
    m_lockKeyReader = std::move(reader);
    updateLockPanes();
}

void MainFrame::updateLockPanes() {
    const LockKeyStates states = m_lockKeyReader();
    const std::pair<StatusPane, std::optional<bool>> panes[] = {
        {StatusPane::CapsLock, states.capsLock},
        {StatusPane::NumLock, states.numLock},
        {StatusPane::ScrollLock, states.scrollLock},
    };
    for (const auto& [pane, on] : panes) {
        const auto found = m_panes.find(pane);
        if (found != m_panes.end())
            found->second->setText(on.value_or(false) ? QString::fromLatin1(paneCaption(pane))
                                                      : QString());
    }
}

void MainFrame::dragAcceptFiles(bool accept) {
    setAcceptDrops(accept);
}

void MainFrame::updateTitle() {
    const Application* application = Application::instance();
    std::string title = application ? application->title() : std::string();
    if (const Document* document = activeDocument(); document && !document->title().empty())
        title += " - " + document->title();
    setWindowTitle(QString::fromStdString(title));
}

void MainFrame::updateToolbar() {
    const Application* application = Application::instance();
    if (!application)
        return;
    for (const auto& [command, action] : m_toolbarActions) {
        const CommandUi ui = application->queryCommand(command);
        action->setEnabled(ui.isEnabled());
        if (ui.checked()) {
            action->setCheckable(true);
            action->setChecked(*ui.checked());
        }
    }
    const CommandRoute route = application->commandRoute();
    for (const ToolbarControl& control : m_comboBoxes) {
        CommandUi ui(control.id, control.combo.get());
        UpdateControlUi(route, ui);
        control.combo->enable(ui.isEnabled());
    }
}

QAction* MainFrame::toolbarButton(int command) const {
    const auto found = m_toolbarActions.find(command);
    return found == m_toolbarActions.end() ? nullptr : found->second;
}

void MainFrame::bringToFront() {
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
    if (QWidget* dialog = QApplication::activeModalWidget(); dialog && dialog != this) {
        dialog->raise();
        dialog->activateWindow();
    }
}

bool MainFrame::event(QEvent* event) {
    // Before the first paint: the rules otherwise wait for the first input.
    if (event->type() == QEvent::Show)
        updateToolbar();
    if (event->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        if (m_messagePane)
            m_messagePane->setText(tip.isEmpty() ? QStringLiteral("Ready") : tip);
        return true;
    }
    return QMainWindow::event(event);
}

void MainFrame::closeEvent(QCloseEvent* event) {
    if (Application* application = Application::instance())
        application->closeAllDocuments();
    event->accept();
    if (!m_destroyed) {
        m_destroyed = true;
        onDestroy();
    }
}

void MainFrame::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); }))
        event->acceptProposedAction();
}

void MainFrame::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    event->acceptProposedAction();
    activateWindow();
    Application* application = Application::instance();
    for (const QUrl& url : urls) {
        if (application && url.isLocalFile())
            application->openDocumentFile(url.toLocalFile().toStdString());
    }
    if (application)
        application->scheduleIdleUpdate();
}

void MainFrame::showMenuOf(ChildFrame* child) {
    int resourceId = child ? child->menuResourceId() : m_resourceId;
    if (m_menus->menus(resourceId).empty())
        resourceId = m_resourceId;
    if (resourceId == m_shownMenu)
        return;
    m_shownMenu = resourceId;
    QMenuBar* bar = menuBar();
    bar->clear();
    for (QMenu* menu : m_menus->menus(resourceId))
        bar->addMenu(menu);
}

void MainFrame::activeChildChanged() {
    showMenuOf(activeChildFrame());
    updateTitle();
    if (Application* application = Application::instance())
        application->scheduleIdleUpdate();
}

void MainFrame::installAccelerators(int resourceId) {
    const Application* application = Application::instance();
    if (!application)
        return;
    for (const platform::Accelerator& accelerator :
         application->resources().accelerators(resourceId)) {
        auto* action = new QAction(this);
        action->setShortcut(QKeySequence(QString::fromStdString(accelerator.keys)));
        action->setShortcutContext(Qt::WindowShortcut);
        const int command = accelerator.command;
        // A shortcut does what its menu item would, so it does nothing while that is disabled.
        connect(action, &QAction::triggered, this, [command] {
            Application* running = Application::instance();
            if (running && running->queryCommand(command).isEnabled())
                running->sendCommand(command);
        });
        addAction(action);
    }
}

std::vector<ChildFrame*> MainFrame::restoredChildFrames() const {
    std::vector<ChildFrame*> frames = childFrames();
    std::erase_if(frames, [](const ChildFrame* child) { return child->isMinimized(); });
    return frames;
}

void MainFrame::cascadeChildren() {
    std::vector<ChildFrame*> frames = restoredChildFrames();
    if (frames.empty())
        return;
    // The active window goes last, on top. Qt's own cascade sizes every window by its
    // contents' size hint, which for a view that fills its window is next to nothing.
    const auto active = std::find(frames.begin(), frames.end(), activeChildFrame());
    if (active != frames.end())
        std::rotate(active, active + 1, frames.end());
    const QSize area = m_mdiArea->viewport()->size();
    const int step = cascadeStep(frames.front());
    const int offset = step * static_cast<int>(frames.size() - 1);
    const int width = std::max(area.width() - offset, area.width() / 2);
    const int height = std::max(area.height() - offset, area.height() / 2);
    int position = 0;
    for (ChildFrame* child : frames) {
        child->showNormal();
        child->setGeometry(position, position, width, height);
        child->raise();
        position += step;
    }
    if (active != frames.end())
        m_mdiArea->setActiveSubWindow(frames.back());
}

void MainFrame::tileChildren(Qt::Orientation orientation) {
    const std::vector<ChildFrame*> frames = restoredChildFrames();
    if (frames.empty())
        return;
    const QSize area = m_mdiArea->viewport()->size();
    const int count = static_cast<int>(frames.size());
    for (int i = 0; i < count; ++i) {
        ChildFrame* child = frames[static_cast<std::size_t>(i)];
        child->showNormal();
        if (orientation == Qt::Horizontal) {
            const int height = area.height() / count;
            child->setGeometry(0, i * height, area.width(), height);
        } else {
            const int width = area.width() / count;
            child->setGeometry(i * width, 0, width, area.height());
        }
    }
}

void MainFrame::arrangeIcons() {
    const QSize area = m_mdiArea->viewport()->size();
    int x = 0;
    for (ChildFrame* child : childFrames()) {
        if (!child->isMinimized())
            continue;
        const QSize size = child->size();
        if (x > 0 && x + size.width() > area.width())
            x = 0;
        child->move(x, area.height() - size.height());
        x += size.width();
    }
}

void MainFrame::addFrameworkCommands() {
    onFrameworkCommand(standard::WindowCascade, [this] { cascadeChildren(); });
    onFrameworkCommand(standard::WindowTileHorz, [this] { tileChildren(Qt::Horizontal); });
    onFrameworkCommand(standard::WindowTileVert, [this] { tileChildren(Qt::Vertical); });
    onFrameworkCommand(standard::WindowArrange, [this] { arrangeIcons(); });
    onFrameworkCommand(standard::AppExit, [this] { close(); });
    onFrameworkCommand(standard::ViewToolbar, [this] {
        if (m_toolbar)
            m_toolbar->setVisible(m_toolbar->isHidden());
    });
    onFrameworkUpdateCommand(standard::ViewToolbar, [this](CommandUi& ui) {
        ui.enable(m_toolbar != nullptr);
        ui.check(m_toolbar && !m_toolbar->isHidden());
    });
    onFrameworkCommand(standard::ViewStatusBar,
                       [this] { statusBar()->setVisible(statusBar()->isHidden()); });
    onFrameworkUpdateCommand(standard::ViewStatusBar,
                             [this](CommandUi& ui) { ui.check(!statusBar()->isHidden()); });
}

} // namespace platform
