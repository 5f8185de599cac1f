// Start-up and idle figures of arkivo beside lighter desktop programs, as
// medians over interleaved rounds, on the X display it is given:
//   first window  exec to the first paint of the program's first top-level
//                 window (its map, then the first change of its pixels as the
//                 X server's damage extension reports it; the map alone where
//                 the extension is missing)
//   resident      VmRSS two seconds after the first window
//   idle CPU      CPU time of all the program's threads over an idle period,
//                 scaled to a minute
// Arkivo is also measured with the calendar and both sticky notes open (after
// the caret's blink time-out), with the screen locker up (the automatic lock
// at start), and after every tool window has been opened once and closed.
//
// Usage (bench/startup_bench.sh starts an Xvfb of its own and runs this):
//   [BASELINE=earlier/arkivo] arkivo-startup-bench ARKIVO [ROUNDS=5] [IDLE_SECONDS=60]
// galculator and osmo are measured when they are installed; BASELINE runs an
// earlier build beside it in every round.

#include <xcb/xcb.h>
#ifdef BENCH_HAS_DAMAGE // set by the build where the damage extension's library and header are
#include <xcb/damage.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

long long monoMicros() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000000LL + ts.tv_nsec / 1000;
}

double median(std::vector<double> v) {
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// utime + stime in milliseconds, counted in clock ticks (10 ms).
double tickCpuMillis(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(in, line);
    const size_t close = line.rfind(')');
    if (close == std::string::npos)
        return 0;
    std::istringstream rest(line.substr(close + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14)
            utime = std::stoull(field);
        if (i == 15)
            stime = std::stoull(field);
    }
    return double(utime + stime) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

// The scheduler's nanosecond on-CPU count of every thread where the kernel
// keeps it; the tick count (a sixth of the idle goal per tick) otherwise.
double cpuMillis(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (!dir)
        return tickCpuMillis(pid);
    unsigned long long ns = 0;
    bool any = false;
    while (dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream in(tasks + "/" + entry->d_name + "/schedstat");
        unsigned long long onCpu = 0;
        if (in >> onCpu) {
            ns += onCpu;
            any = true;
        }
    }
    closedir(dir);
    return any ? double(ns) / 1e6 : tickCpuMillis(pid);
}

double residentMiB(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

bool onPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    std::string dir;
    while (std::getline(dirs, dir, ':'))
        if (access((dir + "/" + name).c_str(), X_OK) == 0)
            return true;
    return false;
}

// ---- X: the windows a program maps --------------------------------------------------------------------

class Display {
public:
    bool open() {
        m_conn = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_conn))
            return false;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_conn)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_conn, m_root, XCB_CW_EVENT_MASK, &mask);
#ifdef BENCH_HAS_DAMAGE
        const xcb_query_extension_reply_t* ext = xcb_get_extension_data(m_conn, &xcb_damage_id);
        if (ext && ext->present) {
            xcb_damage_query_version_reply_t* v =
                xcb_damage_query_version_reply(m_conn, xcb_damage_query_version(m_conn, 1, 1), nullptr);
            free(v);
            m_damageEvent = ext->first_event + XCB_DAMAGE_NOTIFY;
            m_hasDamage = true;
        }
#endif
        m_protocols = atom("WM_PROTOCOLS");
        m_delete = atom("WM_DELETE_WINDOW");
        xcb_flush(m_conn);
        return true;
    }
    ~Display() {
        if (m_conn)
            xcb_disconnect(m_conn);
    }
    bool hasDamage() const {
        return m_hasDamage;
    }

    // Forgets the windows of an earlier program.
    void reset() {
        drain(0);
        m_mapped.clear();
    }

    // Waits until a top-level window is mapped and has been painted; its id,
    // or 0 on time-out. `when` gets the monotonic time of the first paint
    // after the map (of the map itself without the damage extension).
    xcb_window_t waitFirstWindow(long long timeoutMicros, long long& when) {
        const long long end = monoMicros() + timeoutMicros;
        while (monoMicros() < end) {
            drain(int((end - monoMicros()) / 1000) + 1);
            if (m_mapped.empty())
                continue;
            const Mapped& m = m_mapped.front();
            if (!m_hasDamage) {
                when = m.when;
                return m.window;
            }
            if (m.paintedAt >= 0) {
                when = m.paintedAt;
                return m.window;
            }
        }
        return 0;
    }

    // The windows mapped since the last reset, oldest first.
    std::vector<xcb_window_t> mappedWindows() {
        drain(0);
        std::vector<xcb_window_t> out;
        for (const Mapped& m : m_mapped)
            out.push_back(m.window);
        return out;
    }

    // Asks a window to close as a window manager would (WM_DELETE_WINDOW).
    void askToClose(xcb_window_t window) {
        xcb_client_message_event_t ev{};
        ev.response_type = XCB_CLIENT_MESSAGE;
        ev.format = 32;
        ev.window = window;
        ev.type = m_protocols;
        ev.data.data32[0] = m_delete;
        ev.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(m_conn, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&ev));
        xcb_flush(m_conn);
    }

    // Takes the events that have come, waiting up to `waitMillis` for one
    // when none has. While a program idles nothing comes (a window reports
    // only its first paint), so the bench sleeps through the measured time
    // rather than waking beside the program it measures.
    void drain(int waitMillis) {
        if (takeEvents() > 0 || waitMillis <= 0)
            return;
        pollfd pfd{xcb_get_file_descriptor(m_conn), POLLIN, 0};
        poll(&pfd, 1, waitMillis);
        takeEvents();
    }

    void startProgram() {
        reset();
    }

private:
    int takeEvents() {
        int taken = 0;
        while (xcb_generic_event_t* ev = xcb_poll_for_event(m_conn)) {
            ++taken;
            const uint8_t type = ev->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
#ifdef BENCH_HAS_DAMAGE
                // Watched from its creation, so that no paint after the map is missed.
                auto* created = reinterpret_cast<xcb_create_notify_event_t*>(ev);
                if (m_hasDamage && created->parent == m_root && !created->override_redirect) {
                    const uint32_t damage = xcb_generate_id(m_conn);
                    xcb_damage_create(m_conn, damage, created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                    xcb_flush(m_conn);
                }
#endif
            } else if (type == XCB_MAP_NOTIFY) {
                auto* map = reinterpret_cast<xcb_map_notify_event_t*>(ev);
                if (map->event == m_root && !map->override_redirect)
                    m_mapped.push_back({map->window, monoMicros(), -1});
            } else if (type == XCB_UNMAP_NOTIFY || type == XCB_DESTROY_NOTIFY) {
                const xcb_window_t gone = type == XCB_UNMAP_NOTIFY
                                              ? reinterpret_cast<xcb_unmap_notify_event_t*>(ev)->window
                                              : reinterpret_cast<xcb_destroy_notify_event_t*>(ev)->window;
                m_mapped.erase(std::remove_if(m_mapped.begin(), m_mapped.end(),
                                              [gone](const Mapped& m) { return m.window == gone; }),
                               m_mapped.end());
            }
#ifdef BENCH_HAS_DAMAGE
            else if (m_hasDamage && type == m_damageEvent) {
                auto* damaged = reinterpret_cast<xcb_damage_notify_event_t*>(ev);
                bool first = false;
                for (Mapped& m : m_mapped)
                    if (m.window == damaged->drawable && m.paintedAt < 0) {
                        m.paintedAt = monoMicros();
                        first = true;
                    }
                // A mapped window's first paint is all the bench needs of it;
                // any other report is taken as read, so that the next change
                // reports again.
                if (first)
                    xcb_damage_destroy(m_conn, damaged->damage);
                else
                    xcb_damage_subtract(m_conn, damaged->damage, XCB_NONE, XCB_NONE);
                xcb_flush(m_conn);
            }
#endif
            free(ev);
        }
        return taken;
    }

    xcb_atom_t atom(const char* name) {
        xcb_intern_atom_reply_t* r =
            xcb_intern_atom_reply(m_conn, xcb_intern_atom(m_conn, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : 0;
        free(r);
        return a;
    }

    struct Mapped {
        xcb_window_t window;
        long long when;
        long long paintedAt;
    };
    xcb_connection_t* m_conn = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_protocols = 0;
    xcb_atom_t m_delete = 0;
    std::vector<Mapped> m_mapped;
    bool m_hasDamage = false;
    uint8_t m_damageEvent = 0;
};

Display g_display;

// Sleeps while answering the X server's events.
void idle(double seconds) {
    const long long end = monoMicros() + (long long)(seconds * 1e6);
    while (monoMicros() < end)
        g_display.drain(int((end - monoMicros()) / 1000) + 1);
}

void xdotool(const std::string& args) {
    const std::string command = "xdotool " + args + " >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0)
        std::fprintf(stderr, "failed: %s\n", command.c_str());
}

void sendKeys(xcb_window_t window, const std::string& keys) {
    xdotool("windowfocus --sync " + std::to_string(window) + " key --clearmodifiers " + keys);
    idle(0.7);
}

// ---- One start of one program -------------------------------------------------------------------------

enum class Scene { Start, ToolsOpen, Locked, EveryWindow };

struct Figures {
    double firstWindowMs = -1;
    double residentMiB = -1;
    double idleCpuMsPerMinute = -1;
};

std::string makeHome(bool arkivo, Scene scene) {
    char dir[] = "/tmp/arkivo-bench-XXXXXX";
    if (!mkdtemp(dir))
        return {};
    if (arkivo) {
        // A later start (the help animation already ran), the bar at the top
        // edge so that no tool window covers its clock.
        std::ofstream reg(std::string(dir) + "/Arkivo.reg");
        reg << "Windows Registry Editor Version 5.00\n\n"
               "[HKEY_CURRENT_USER\\Software\\Arkivo\\WindowState\\Paneeli\\Koko]\n"
               "\"Timer1_Enabled\"=\"False\"\n"
               "\"NormPos\"=\"344,0,935,28\"\n";
        if (scene == Scene::Locked)
            reg << "\"Lukitaan_Checked\"=\"True\"\n"
                   "\"LukitaanEi_Checked\"=\"False\"\n"
                   "\"Lukitus_Checked\"=\"False\"\n\n"
                   "[HKEY_CURRENT_USER\\Software\\Arkivo\\WindowState\\Paneeli\\Lomake]\n"
                   "\"Edit1_Text\"=\"Kissa 7\"\n";
        reg << "\n";
    }
    return dir;
}

Figures runOnce(const std::string& program, bool arkivo, Scene scene, int idleSeconds) {
    Figures f;
    const std::string home = makeHome(arkivo, scene);
    g_display.startProgram();
    const long long started = monoMicros();
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
        setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
        setenv("ARKIVO_HOME", home.c_str(), 1);
        setenv("ARKIVO_TONE", "none", 1);
        setenv("ARKIVO_COM2", "/nonexistent/modem", 1);
        execlp(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    long long shown = 0;
    const xcb_window_t first = g_display.waitFirstWindow(20'000'000, shown);
    if (first) {
        f.firstWindowMs = double(shown - started) / 1000.0;
        idle(2);
        if (scene == Scene::ToolsOpen) {
            // Sticky note 1, sticky note 2 and the calendar, each from the bar.
            sendKeys(first, "ctrl+1");
            sendKeys(first, "ctrl+2");
            sendKeys(first, "alt+k");
            idle(11); // past the caret's blink time-out
        } else if (scene == Scene::EveryWindow) {
            // Each tool window once from the bar's keys, then closed again.
            for (const char* keys : {"ctrl+1", "ctrl+2", "ctrl+h", "alt+k", "alt+l", "ctrl+e", "ctrl+p", "alt+a",
                                     "ctrl+a", "ctrl+v", "ctrl+t", "alt+t"}) {
                sendKeys(first, keys);
                for (xcb_window_t w : g_display.mappedWindows())
                    if (w != first)
                        g_display.askToClose(w);
                idle(0.5);
            }
            idle(3);
        }
        f.residentMiB = residentMiB(pid);
        if (idleSeconds > 0 && scene != Scene::EveryWindow) {
            const double before = cpuMillis(pid);
            idle(idleSeconds);
            f.idleCpuMsPerMinute = (cpuMillis(pid) - before) * 60.0 / idleSeconds;
        }
    }
    kill(pid, SIGTERM);
    for (int i = 0; i < 50 && waitpid(pid, nullptr, WNOHANG) == 0; ++i)
        idle(0.1);
    if (waitpid(pid, nullptr, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    g_display.reset();
    const std::string cleanup = "rm -rf '" + home + "'";
    if (std::system(cleanup.c_str()) != 0)
        std::fprintf(stderr, "could not remove %s\n", home.c_str());
    return f;
}

struct Column {
    std::string title;
    std::string program;
    bool arkivo;
    Scene scene;
    std::vector<double> first, resident, cpu;
};

void printRow(const char* label, const std::vector<Column>& columns, std::vector<double> Column::*values,
              const char* unit) {
    std::printf("%-24s", label);
    for (const Column& c : columns) {
        const double m = median(c.*values);
        if (m < 0)
            std::printf("%14s", "-");
        else
            std::printf("%10.1f %-3s", m, unit);
    }
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s ARKIVO [ROUNDS=5] [IDLE_SECONDS=60]\n", argv[0]);
        return 2;
    }
    const std::string arkivo = argv[1];
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const int idleSeconds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 60;
    if (!g_display.open()) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    std::vector<Column> columns = {{"arkivo", arkivo, true, Scene::Start, {}, {}, {}}};
    for (const char* peer : {"galculator", "osmo"})
        if (onPath(peer))
            columns.push_back({peer, peer, false, Scene::Start, {}, {}, {}});
    columns.push_back({"+cal,notes", arkivo, true, Scene::ToolsOpen, {}, {}, {}});
    columns.push_back({"+locker", arkivo, true, Scene::Locked, {}, {}, {}});
    columns.push_back({"+all once", arkivo, true, Scene::EveryWindow, {}, {}, {}});
    // An earlier build beside it, for before-and-after figures.
    if (const char* baseline = std::getenv("BASELINE"); baseline && *baseline) {
        columns.push_back({"base", baseline, true, Scene::Start, {}, {}, {}});
        columns.push_back({"base+cal", baseline, true, Scene::ToolsOpen, {}, {}, {}});
        columns.push_back({"base+locker", baseline, true, Scene::Locked, {}, {}, {}});
        columns.push_back({"base+all", baseline, true, Scene::EveryWindow, {}, {}, {}});
    }

    std::printf("%d rounds, %d s idle, first window by %s\n", rounds, idleSeconds,
                g_display.hasDamage() ? "first paint (damage)" : "map");
    for (int r = 0; r < rounds; ++r) {
        for (Column& c : columns) {
            const Figures f = runOnce(c.program, c.arkivo, c.scene, idleSeconds);
            std::printf("round %d %-12s first window %7.1f ms  resident %5.1f MiB  idle %6.1f ms CPU/min\n", r + 1,
                        c.title.c_str(), f.firstWindowMs, f.residentMiB, f.idleCpuMsPerMinute);
            std::fflush(stdout);
            if (f.firstWindowMs < 0) {
                std::fprintf(stderr, "%s showed no window\n", c.program.c_str());
                continue;
            }
            c.first.push_back(f.firstWindowMs);
            c.resident.push_back(f.residentMiB);
            if (f.idleCpuMsPerMinute >= 0)
                c.cpu.push_back(f.idleCpuMsPerMinute);
        }
    }

    std::printf("\nmedians of %d rounds\n%-24s", rounds, "");
    for (const Column& c : columns)
        std::printf("%14s", c.title.c_str());
    std::printf("\n");
    printRow("first window", columns, &Column::first, "ms");
    printRow("resident after start", columns, &Column::resident, "MiB");
    printRow("CPU per idle minute", columns, &Column::cpu, "ms");
    for (const Column& c : columns)
        if (c.title == "galculator" && !c.first.empty())
            std::printf("\narkivo first window / galculator's: %.2f (goal <= 0.8)\n",
                        median(columns[0].first) / median(c.first));
    std::printf("goals: resident <= 40 MiB after start, <= 60 MiB after every window once; "
                "<= 30 ms CPU per idle minute\n");
    return 0;
}
