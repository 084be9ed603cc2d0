#include "ProgramStarter.h"

#include "tests/support/TempFolder.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

extern char** environ;

namespace dkp::bench {

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto startLimit = std::chrono::seconds(30);
constexpr auto endLimit = std::chrono::seconds(5);
// How often the wait for X events also looks whether the program has ended.
constexpr int childCheckMs = 20;
// The pause between an answer and the next question, short against a frozen window and long
// enough that the questions cost the program next to nothing.
constexpr auto askAgainAfter = std::chrono::milliseconds(2);
// The longest a step of a visit may take: a menu dropping down, going, the window answering.
constexpr auto stepLimit = std::chrono::seconds(10);

constexpr xcb_keysym_t altKeysym = 0xffe9; // Alt_L
constexpr xcb_keysym_t escapeKeysym = 0xff1b;

struct FreeDeleter {
    void operator()(void* memory) const { std::free(memory); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeDeleter>;

// Ours, with the started program's own user folders, on the X server rather than offscreen.
std::vector<std::string> ChildEnvironment(const std::string& home) {
    const std::vector<std::string> folders = {"HOME",           "XDG_CONFIG_HOME",
                                              "XDG_DATA_HOME",  "XDG_CACHE_HOME",
                                              "XDG_STATE_HOME", "XDG_RUNTIME_DIR"};
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        if (name != "QT_QPA_PLATFORM" &&
            std::find(folders.begin(), folders.end(), name) == folders.end())
            environment.push_back(text);
    }
    for (const std::string& folder : folders)
        environment.push_back(folder + "=" + home);
    environment.push_back("QT_QPA_PLATFORM=xcb");
    return environment;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& text : strings)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// The program's output goes to `logPath`, to tell why a start failed.
pid_t Spawn(const std::string& program, const std::vector<std::string>& arguments,
            std::vector<std::string> environment, const std::string& logPath) {
    std::vector<std::string> argv = {program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> argvPointers = Pointers(argv);
    std::vector<char*> environmentPointers = Pointers(environment);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argvPointers.data(),
                               environmentPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

double PeakResidentMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    }
    return 0;
}

// Asks the program to end, and makes sure it has.
void End(pid_t pid) {
    ::kill(pid, SIGTERM);
    const Clock::time_point limit = Clock::now() + endLimit;
    while (::waitpid(pid, nullptr, WNOHANG) == 0) {
        if (Clock::now() > limit) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

std::string FirstLine(const std::string& path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

} // namespace

struct ProgramStarter::Connection {
    xcb_connection_t* x = nullptr;
    xcb_window_t root = 0;
    xcb_atom_t protocols = 0;
    xcb_atom_t ping = 0;
    xcb_atom_t processId = 0;
    xcb_atom_t name = 0;
    std::uint32_t lastToken = 0;
    bool canType = false;
    // The server's keyboard map, to find the key that types a keysym.
    xcb_keycode_t firstKeycode = 0;
    std::size_t keysymsPerKeycode = 0;
    std::vector<xcb_keysym_t> keysyms;

    ~Connection() {
        if (x)
            xcb_disconnect(x);
    }

    xcb_atom_t atom(const char* atomName) const {
        const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            x, xcb_intern_atom(x, 0, static_cast<std::uint16_t>(std::strlen(atomName)), atomName),
            nullptr));
        return reply ? reply->atom : 0;
    }

    Reply<xcb_get_property_reply_t> property(xcb_window_t window, xcb_atom_t what) const {
        return Reply<xcb_get_property_reply_t>(xcb_get_property_reply(
            x, xcb_get_property(x, 0, window, what, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr));
    }

    std::optional<std::uint32_t> cardinal(xcb_window_t window, xcb_atom_t what) const {
        const auto reply = property(window, what);
        if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
            return std::nullopt;
        return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    }

    bool hasProtocol(xcb_window_t window, xcb_atom_t protocol) const {
        const auto reply = property(window, protocols);
        if (!reply || reply->format != 32)
            return false;
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        const auto count = static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) / 4;
        return std::find(atoms, atoms + count, protocol) != atoms + count;
    }

    // The title as the window manager would show it: _NET_WM_NAME, else WM_NAME.
    std::string title(xcb_window_t window) const {
        for (const xcb_atom_t what : {name, xcb_atom_t{XCB_ATOM_WM_NAME}}) {
            const auto reply = property(window, what);
            if (reply && reply->format == 8 && xcb_get_property_value_length(reply.get()) > 0)
                return std::string(
                    static_cast<const char*>(xcb_get_property_value(reply.get())),
                    static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
        }
        return {};
    }

    void watchProperties(xcb_window_t window) const {
        const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(x, window, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(x);
    }

    // Sends the window manager's ping; returns the token its answer carries back.
    std::uint32_t sendPing(xcb_window_t window) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = protocols;
        message.data.data32[0] = ping;
        message.data.data32[1] = ++lastToken;
        message.data.data32[2] = window;
        // No event mask: the event goes to the client that made the window.
        xcb_send_event(x, 0, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(x);
        return lastToken;
    }

    // Whether `message` is the window's answer to the ping that carried `token`.
    bool answersPing(const xcb_client_message_event_t& message, std::uint32_t token,
                     xcb_window_t window) const {
        return message.type == protocols && message.data.data32[0] == ping &&
               message.data.data32[1] == token && message.data.data32[2] == window;
    }

    void readKeyboard() {
        const xcb_setup_t* setup = xcb_get_setup(x);
        const auto count = static_cast<std::uint8_t>(setup->max_keycode - setup->min_keycode + 1);
        const Reply<xcb_get_keyboard_mapping_reply_t> reply(xcb_get_keyboard_mapping_reply(
            x, xcb_get_keyboard_mapping(x, setup->min_keycode, count), nullptr));
        if (!reply)
            return;
        const xcb_keysym_t* first = xcb_get_keyboard_mapping_keysyms(reply.get());
        keysyms.assign(first, first + xcb_get_keyboard_mapping_keysyms_length(reply.get()));
        firstKeycode = setup->min_keycode;
        keysymsPerKeycode = reply->keysyms_per_keycode;
    }

    // The key that types `keysym`, or 0 when the keyboard has none.
    xcb_keycode_t keycode(xcb_keysym_t keysym) const {
        const auto found = std::find(keysyms.begin(), keysyms.end(), keysym);
        if (found == keysyms.end() || keysymsPerKeycode == 0)
            return 0;
        const auto index = static_cast<std::size_t>(found - keysyms.begin());
        return static_cast<xcb_keycode_t>(firstKeycode + index / keysymsPerKeycode);
    }

    void fakeKey(xcb_keycode_t key, bool press) const {
        xcb_test_fake_input(x, press ? XCB_KEY_PRESS : XCB_KEY_RELEASE, key, XCB_CURRENT_TIME,
                            XCB_NONE, 0, 0, 0);
    }

    // The next event, or null when none came within `waitMs`.
    Reply<xcb_generic_event_t> nextEvent(int waitMs) const {
        if (xcb_generic_event_t* event = xcb_poll_for_event(x))
            return Reply<xcb_generic_event_t>(event);
        pollfd descriptor{xcb_get_file_descriptor(x), POLLIN, 0};
        ::poll(&descriptor, 1, waitMs);
        return Reply<xcb_generic_event_t>(xcb_poll_for_event(x));
    }
};

ProgramStarter::ProgramStarter() : m_connection(std::make_unique<Connection>()) {
    Connection& c = *m_connection;
    int screenNumber = 0;
    c.x = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c.x)) {
        xcb_disconnect(c.x);
        c.x = nullptr;
        return;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c.x));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    c.root = screens.data->root;
    c.protocols = c.atom("WM_PROTOCOLS");
    c.ping = c.atom("_NET_WM_PING");
    c.processId = c.atom("_NET_WM_PID");
    c.name = c.atom("_NET_WM_NAME");
    // Top-level windows being mapped, and the pings' answers, which Qt sends to the root with
    // one of these masks.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    const Reply<xcb_generic_error_t> error(xcb_request_check(
        c.x, xcb_change_window_attributes_checked(c.x, c.root, XCB_CW_EVENT_MASK, &mask)));
    if (error || c.protocols == 0 || c.ping == 0 || c.processId == 0) {
        xcb_disconnect(c.x);
        c.x = nullptr;
        return;
    }
    const xcb_query_extension_reply_t* test = xcb_get_extension_data(c.x, &xcb_test_id);
    c.canType = test && test->present;
    c.readKeyboard();
}

class ProgramStarter::Keyboard final : public ProgramWindow {
public:
    Keyboard(Connection& connection, pid_t pid, xcb_window_t window)
        : m_c(connection), m_pid(pid), m_window(window) {}

    bool ended() const { return m_ended; }

    // Gives the window the keyboard: without a window manager nobody else does, and the
    // focus that follows the pointer is one Qt takes no keys from.
    bool focus() {
        xcb_set_input_focus(m_c.x, XCB_INPUT_FOCUS_POINTER_ROOT, m_window, XCB_CURRENT_TIME);
        return answers();
    }

    std::optional<int> openMenu(char letter) override {
        const xcb_keycode_t alt = m_c.keycode(altKeysym);
        if (m_menu != 0 || alt == 0)
            return std::nullopt;
        m_c.fakeKey(alt, true);
        const bool typed = type(static_cast<unsigned char>(letter));
        m_c.fakeKey(alt, false);
        xcb_flush(m_c.x);
        if (!typed || !waitFor([this](const xcb_generic_event_t& event) {
                if ((event.response_type & 0x7f) != XCB_MAP_NOTIFY)
                    return false;
                const auto& map = reinterpret_cast<const xcb_map_notify_event_t&>(event);
                if (!map.override_redirect ||
                    m_c.cardinal(map.window, m_c.processId) != static_cast<std::uint32_t>(m_pid))
                    return false;
                m_menu = map.window;
                return true;
            }))
            return std::nullopt;
        const Reply<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(m_c.x, xcb_get_geometry(m_c.x, m_menu), nullptr));
        if (!geometry)
            return std::nullopt;
        return geometry->height;
    }

    bool choose(char letter) override {
        return type(static_cast<unsigned char>(letter)) && menuGone() && answers();
    }

    bool closeMenu() override { return type(escapeKeysym) && menuGone(); }

private:
    bool type(xcb_keysym_t keysym) {
        const xcb_keycode_t key = m_c.keycode(keysym);
        if (key == 0)
            return false;
        m_c.fakeKey(key, true);
        m_c.fakeKey(key, false);
        xcb_flush(m_c.x);
        return true;
    }

    bool menuGone() {
        if (m_menu == 0)
            return false;
        const bool gone = waitFor([this](const xcb_generic_event_t& event) {
            const auto kind = event.response_type & 0x7f;
            if (kind == XCB_UNMAP_NOTIFY)
                return reinterpret_cast<const xcb_unmap_notify_event_t&>(event).window == m_menu;
            return kind == XCB_DESTROY_NOTIFY &&
                   reinterpret_cast<const xcb_destroy_notify_event_t&>(event).window == m_menu;
        });
        m_menu = 0;
        return gone;
    }

    bool answers() {
        const std::uint32_t token = m_c.sendPing(m_window);
        return waitFor([this, token](const xcb_generic_event_t& event) {
            if ((event.response_type & 0x7f) != XCB_CLIENT_MESSAGE)
                return false;
            return m_c.answersPing(reinterpret_cast<const xcb_client_message_event_t&>(event),
                                   token, m_window);
        });
    }

    // False when the step took too long, the program ended or the X server went away.
    bool waitFor(const std::function<bool(const xcb_generic_event_t&)>& wanted) {
        const Clock::time_point limit = Clock::now() + stepLimit;
        while (Clock::now() < limit) {
            if (::waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
                m_ended = true;
                return false;
            }
            if (xcb_connection_has_error(m_c.x))
                return false;
            const Reply<xcb_generic_event_t> event = m_c.nextEvent(childCheckMs);
            if (event && wanted(*event))
                return true;
        }
        return false;
    }

    Connection& m_c;
    pid_t m_pid;
    xcb_window_t m_window;
    xcb_window_t m_menu = 0; // the menu that is down
    bool m_ended = false;
};

ProgramStarter::~ProgramStarter() = default;

bool ProgramStarter::connected() const {
    return m_connection->x != nullptr;
}

StartResult ProgramStarter::start(const std::string& program,
                                  const std::vector<std::string>& arguments,
                                  const std::string& titleContains,
                                  std::chrono::milliseconds settle, const Visit& visit) {
    StartResult result;
    Connection& c = *m_connection;
    if (!c.x) {
        result.failure = "no X server";
        return result;
    }
    testsupport::TempFolder home;
    const std::string log = home.file("output.log");
    const std::vector<std::string> environment = ChildEnvironment(home.path());
    // What earlier starts left behind is no news of this one.
    while (Reply<xcb_generic_event_t>(xcb_poll_for_event(c.x)))
        ;

    const Clock::time_point started = Clock::now();
    const pid_t pid = Spawn(program, arguments, environment, log);
    if (pid <= 0) {
        result.failure = "cannot start " + program;
        return result;
    }
    xcb_window_t window = 0;
    bool titled = titleContains.empty();
    // The question waiting for its answer: its token, when it was asked, and whether the
    // window named the file then; and when to ask again while none waits (never, before the
    // window is mapped).
    std::uint32_t token = 0;
    Clock::time_point asked;
    bool titledWhenAsked = false;
    Clock::time_point askNext = Clock::time_point::max();
    bool ended = false;
    bool shown = false;
    while (!shown) {
        if (Clock::now() - started > startLimit) {
            result.failure = window == 0 ? "no window of it was mapped within 30 s"
                             : !titled   ? "its title never named " + titleContains
                                         : "no answer to the ping within 30 s";
            break;
        }
        if (::waitpid(pid, nullptr, WNOHANG) == pid) {
            ended = true;
            result.failure = "it ended before it answered";
            break;
        }
        if (xcb_connection_has_error(c.x)) {
            result.failure = "lost the X server";
            break;
        }
        int waitMs = childCheckMs;
        if (askNext != Clock::time_point::max())
            waitMs = static_cast<int>(std::clamp<long long>(
                std::chrono::ceil<std::chrono::milliseconds>(askNext - Clock::now()).count(), 0,
                childCheckMs));
        const Reply<xcb_generic_event_t> event = c.nextEvent(waitMs);
        switch (event ? event->response_type & 0x7f : 0) {
        case XCB_MAP_NOTIFY: {
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
            if (window != 0 || map->override_redirect ||
                c.cardinal(map->window, c.processId) != static_cast<std::uint32_t>(pid) ||
                !c.hasProtocol(map->window, c.ping))
                break;
            window = map->window;
            c.watchProperties(window);
            titled = titled || c.title(window).find(titleContains) != std::string::npos;
            askNext = Clock::now();
            break;
        }
        case XCB_PROPERTY_NOTIFY: {
            const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
            if (!titled && change->window == window &&
                (change->atom == c.name || change->atom == XCB_ATOM_WM_NAME))
                titled = c.title(window).find(titleContains) != std::string::npos;
            break;
        }
        case XCB_CLIENT_MESSAGE: {
            const auto* answer = reinterpret_cast<const xcb_client_message_event_t*>(event.get());
            if (token == 0 || !c.answersPing(*answer, token, window))
                break;
            const Clock::time_point now = Clock::now();
            token = 0;
            result.longestWaitSeconds = std::max(
                result.longestWaitSeconds, std::chrono::duration<double>(now - asked).count());
            if (!result.answered) {
                result.seconds = std::chrono::duration<double>(now - started).count();
                result.answered = true;
            }
            if (titledWhenAsked) {
                result.shownSeconds = std::chrono::duration<double>(now - started).count();
                shown = true;
            }
            askNext = now + askAgainAfter;
            break;
        }
        default:
            break;
        }
        if (token == 0 && Clock::now() >= askNext) {
            titledWhenAsked = titled;
            asked = Clock::now();
            token = c.sendPing(window);
            askNext = Clock::time_point::max();
        }
    }
    result.answered = shown;
    if (result.answered && visit) {
        Keyboard keyboard(c, pid, window);
        if (!c.canType)
            result.failure = "the X server has no XTEST extension to type with";
        else if (!keyboard.focus())
            result.failure = "its window did not answer once it had the focus";
        else
            result.failure = visit(keyboard);
        ended = ended || keyboard.ended();
        result.answered = result.failure.empty();
    }
    if (result.answered) {
        std::this_thread::sleep_for(settle);
        result.peakResidentMiB = PeakResidentMiB(pid);
    }
    if (!ended)
        End(pid);
    if (!result.answered) {
        const std::string output = FirstLine(log);
        if (!output.empty())
            result.failure += ": " + output;
    }
    return result;
}

} // namespace dkp::bench
