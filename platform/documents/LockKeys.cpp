#include "platform/documents/LockKeys.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdint>
#include <cstring>

// Last: the X11 headers define macros (None, Bool, Status, KeyPress) that Qt uses as names.
#include <X11/XKBlib.h>

namespace platform {
namespace {

Display* X11Display() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

// The code of XKB's events on the display; nothing when the server has no XKB.
std::optional<int> QueryXkbEventCode(Display* display) {
    int opcode = 0;
    int eventCode = 0;
    int errorCode = 0;
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    if (!XkbQueryExtension(display, &opcode, &eventCode, &errorCode, &major, &minor))
        return std::nullopt;
    return eventCode;
}

std::optional<bool> ReadIndicator(Display* display, const char* name) {
    const Atom atom = XInternAtom(display, name, True);
    int index = 0;
    Bool on = False;
    if (atom == None || !XkbGetNamedIndicator(display, atom, &index, &on, nullptr, nullptr))
        return std::nullopt;
    return on != False;
}

} // namespace

LockKeyStates ReadLockKeys() {
    Display* display = X11Display();
    if (!display || !QueryXkbEventCode(display))
        return {};
    return {ReadIndicator(display, "Caps Lock"), ReadIndicator(display, "Num Lock"),
            ReadIndicator(display, "Scroll Lock")};
}

// Qt hands every event of the X server to the filters before it handles them itself.
class LockKeyWatcher::Filter : public QAbstractNativeEventFilter {
public:
    Filter(int eventCode, std::function<void()> onChange)
        : m_eventCode(eventCode), m_onChange(std::move(onChange)) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t")
            return false;
        // Every XKB event starts with the extension's event code (its top bit tells a sent
        // event), then the kind of XKB event.
        std::uint8_t start[2];
        std::memcpy(start, message, sizeof start);
        if ((start[0] & 0x7f) == m_eventCode && start[1] == XkbIndicatorStateNotify)
            m_onChange();
        return false;
    }

private:
    int m_eventCode;
    std::function<void()> m_onChange;
};

LockKeyWatcher::LockKeyWatcher(std::function<void()> onChange) {
    Display* display = X11Display();
    const std::optional<int> eventCode = display ? QueryXkbEventCode(display) : std::nullopt;
    if (!eventCode)
        return;
    XkbSelectEvents(display, XkbUseCoreKbd, XkbIndicatorStateNotifyMask,
                    XkbIndicatorStateNotifyMask);
    XFlush(display);
    m_filter = std::make_unique<Filter>(*eventCode, std::move(onChange));
    QCoreApplication::instance()->installNativeEventFilter(m_filter.get());
}

LockKeyWatcher::~LockKeyWatcher() {
    if (m_filter && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(m_filter.get());
}

} // namespace platform
