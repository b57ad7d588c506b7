// bench_frame_watch: a finger and an eye on an X display, outside the app it watches.
//
// It finds the window of a process (by _NET_WM_PID), asks the X server to report every change of
// that window's pixels (DAMAGE), and acts as the learner's finger through the X server's own input
// queue (XTEST): a tap or a drag is a real press, real moves and a real release, delivered to the
// app like a mouse's. Each frame is timed when its damage report reaches this process, that is
// when the X server has taken the app's image in, and read back (GetImage) right after: the
// pixels that were on the screen. Frames whose reports come less than 2 ms apart are one frame
// (an app may send one frame as several rectangles). The watch ends once the window has been
// still for --quiet milliseconds; the last frame is then the screen at rest.
//
// usage:
//   bench_frame_watch tap  PID X Y [--quiet MS] [--card X,Y,W,H] [--save DIR]
//   bench_frame_watch drag PID X1 Y1 X2 Y2 [--steps N] [--step-ms MS] [--quiet MS] [--save DIR]
// --save writes the window before the finger came down and every frame after the release as PPM
// pictures into DIR.
// X and Y are in the window's coordinates. Prints "key value" lines (times in ms from the
// release, the tap's or the drag's):
//   frames, frame_times: every frame after the release
//   first_frame: the first frame that changed the window outside the tapped card (--card): for a
//     tap that pushes a screen, the slide's first frame
//   whole: the first frame in which the part of the arriving screen that is on the window shows
//     what the screen shows at rest (its rows, its texts), the leaving screen beside it
//   whole_first: 1 when that is the first frame, else 0
//   gaps_longest, gaps_over_16_7: the intervals between frames from first_frame to the last
//   last_gap: the interval before the last frame
//   drag_frames: for a drag, the frames while the finger moved; its gaps then run from the
//     first of them to the last frame of the settle

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/uio.h>
#include <thread>
#include <vector>

namespace {

double nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "bench_frame_watch: %s\n", message.c_str());
    std::exit(2);
}

template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;
template <class T> Reply<T> owned(T* reply) {
    return Reply<T>(reply, &std::free);
}

// The two extensions, sent as raw requests (libxcb's own bindings for them are not needed).
xcb_extension_t damageExtension{"DAMAGE", 0};
xcb_extension_t testExtension{"XTEST", 0};

struct DamageQueryVersion {
    uint8_t major;
    uint8_t minor;
    uint16_t length;
    uint32_t clientMajor;
    uint32_t clientMinor;
};
struct DamageCreate {
    uint8_t major;
    uint8_t minor;
    uint16_t length;
    uint32_t damage;
    uint32_t drawable;
    uint8_t level;
    uint8_t pad[3];
};
struct FakeInput {
    uint8_t major;
    uint8_t minor;
    uint16_t length;
    uint8_t type;
    uint8_t detail;
    uint8_t pad0[2];
    uint32_t time;
    uint32_t root;
    uint8_t pad1[8];
    int16_t rootX;
    int16_t rootY;
    uint8_t pad2[7];
    uint8_t deviceId;
};
static_assert(sizeof(DamageQueryVersion) == 12 && sizeof(DamageCreate) == 16 &&
              sizeof(FakeInput) == 36);

template <class Request>
unsigned send(xcb_connection_t* c, xcb_extension_t* extension, uint8_t minor, Request& request,
              bool hasReply) {
    xcb_protocol_request_t protocol{};
    protocol.count = 2;
    protocol.ext = extension;
    protocol.opcode = minor;
    protocol.isvoid = hasReply ? 0 : 1;
    iovec parts[4]{};
    parts[2].iov_base = &request;
    parts[2].iov_len = sizeof(Request);
    parts[3].iov_base = nullptr;
    parts[3].iov_len = -parts[2].iov_len & 3;
    return xcb_send_request(c, hasReply ? XCB_REQUEST_CHECKED : 0, parts + 2, &protocol);
}

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    uint32_t at(int x, int y) const { return pixels[size_t(y) * width + x] & 0xffffffu; }
};

struct Frame {
    double time; // ms on the monotonic clock, when its first report came
    Image image;
};

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

class Display {
public:
    Display() {
        int screenNumber = 0;
        c = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(c))
            fail("cannot open the display (DISPLAY)");
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
        for (int i = 0; i < screenNumber; ++i)
            xcb_screen_next(&it);
        screen = it.data;
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c, &damageExtension);
        const xcb_query_extension_reply_t* test = xcb_get_extension_data(c, &testExtension);
        if (!damage || !damage->present)
            fail("the X server has no DAMAGE extension");
        if (!test || !test->present)
            fail("the X server has no XTEST extension");
        damageEvent = damage->first_event;
        DamageQueryVersion version{0, 0, 0, 1, 1};
        const unsigned sequence = send(c, &damageExtension, 0, version, true);
        xcb_generic_error_t* error = nullptr;
        std::free(xcb_wait_for_reply(c, sequence, &error));
        if (error)
            fail("DAMAGE refused its version query");
    }
    ~Display() { xcb_disconnect(c); }

    // The viewable top-level window of `pid` with the largest area.
    xcb_window_t windowOf(uint32_t pid) {
        const xcb_atom_t pidAtom = atom("_NET_WM_PID");
        auto tree = owned(xcb_query_tree_reply(c, xcb_query_tree(c, screen->root), nullptr));
        if (!tree)
            fail("cannot list the windows");
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        xcb_window_t best = XCB_WINDOW_NONE;
        int bestArea = 0;
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            const xcb_window_t window = children[i];
            auto attributes = owned(
                xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
            if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
                continue;
            auto property = owned(xcb_get_property_reply(
                c, xcb_get_property(c, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr));
            if (!property || xcb_get_property_value_length(property.get()) != 4 ||
                *static_cast<uint32_t*>(xcb_get_property_value(property.get())) != pid)
                continue;
            auto geometry = owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
            if (geometry && geometry->width * geometry->height > bestArea) {
                bestArea = geometry->width * geometry->height;
                best = window;
            }
        }
        if (best == XCB_WINDOW_NONE)
            fail("no viewable window of process " + std::to_string(pid));
        return best;
    }

    void watch(xcb_window_t window) {
        this->window = window;
        auto geometry = owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
        auto origin = owned(xcb_translate_coordinates_reply(
            c, xcb_translate_coordinates(c, window, screen->root, 0, 0), nullptr));
        if (!geometry || !origin)
            fail("cannot read the window's geometry");
        width = geometry->width;
        height = geometry->height;
        left = origin->dst_x;
        top = origin->dst_y;
        if (left < 0 || top < 0 || left + width > screen->width_in_pixels ||
            top + height > screen->height_in_pixels)
            fail("the window is not wholly on the screen; use a larger screen");
        DamageCreate create{0, 0, 0, xcb_generate_id(c), window, 0 /* raw rectangles */, {}};
        send(c, &damageExtension, 1, create, false);
        xcb_flush(c);
    }

    Image grab() {
        auto reply =
            owned(xcb_get_image_reply(c,
                                      xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                                    uint16_t(width), uint16_t(height), ~0u),
                                      nullptr));
        if (!reply)
            fail("cannot read the window's pixels");
        Image image;
        image.width = width;
        image.height = height;
        const int length = xcb_get_image_data_length(reply.get());
        if (reply->depth < 24 || length < width * height * 4)
            fail("the screen is not 24 or 32 bits deep (Xvfb -screen 0 WxHx24)");
        image.pixels.resize(size_t(width) * height);
        std::memcpy(image.pixels.data(), xcb_get_image_data(reply.get()), image.pixels.size() * 4);
        return image;
    }

    // 4 press, 5 release, 6 motion; x and y in the window's coordinates.
    void input(uint8_t type, int x, int y) {
        FakeInput fake{};
        fake.type = type;
        fake.detail = type == 6 ? 0 : 1;
        fake.root = type == 6 ? screen->root : xcb_window_t(XCB_WINDOW_NONE);
        fake.rootX = int16_t(left + x);
        fake.rootY = int16_t(top + y);
        send(c, &testExtension, 2, fake, false);
        xcb_flush(c);
    }

    // Drops the reports queued so far.
    void drain() {
        while (xcb_generic_event_t* event = xcb_poll_for_event(c))
            std::free(event);
    }

    // Whether a report of the window's damage came within `ms`.
    bool damageWithin(double ms) {
        const double until = nowMs() + ms;
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
                const bool damage = (event->response_type & 0x7f) == damageEvent;
                std::free(event);
                if (damage)
                    return true;
            }
            if (xcb_connection_has_error(c))
                fail("the display went away");
            const double left = until - nowMs();
            if (left <= 0)
                return false;
            pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
            poll(&fd, 1, int(std::ceil(left)));
        }
    }

    // Frames until the window has been still for `quietMs` after one for which `awaited` holds
    // (at most `limitMs` in all).
    template <class Awaited>
    std::vector<Frame> framesUntilStill(double quietMs, double limitMs, Awaited awaited) {
        std::vector<Frame> frames;
        bool came = false;
        const double end = nowMs() + limitMs;
        while (nowMs() < end) {
            if (!damageWithin(came ? quietMs : std::max(0.0, end - nowMs())))
                break;
            const double time = nowMs();
            while (damageWithin(2)) { // the rest of the same frame
            }
            frames.push_back({time, grab()});
            came = came || awaited(frames.back().image);
        }
        return frames;
    }

    int width = 0;
    int height = 0;

private:
    xcb_atom_t atom(const char* name) {
        auto reply = owned(xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 1, uint16_t(std::strlen(name)), name), nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    xcb_connection_t* c = nullptr;
    xcb_screen_t* screen = nullptr;
    xcb_window_t window = XCB_WINDOW_NONE;
    uint8_t damageEvent = 0;
    int left = 0;
    int top = 0;
};

constexpr int sampleStep = 3;
// The share of the window's pixels outside the tapped card that a frame changes when it shows a
// screen sliding in (the leaving screen moves too).
constexpr double changedShare = 0.005;

// The share of sampled pixels that differ between two images, outside `skip`.
double differing(const Image& a, const Image& b, const Rect& skip) {
    int samples = 0;
    int differ = 0;
    for (int y = 0; y < a.height; y += sampleStep)
        for (int x = 0; x < a.width; x += sampleStep) {
            if (skip.contains(x, y))
                continue;
            ++samples;
            differ += a.at(x, y) != b.at(x, y);
        }
    return samples ? double(differ) / samples : 0;
}

// Where a pushed screen stands in a frame of its slide: the arriving screen at `dx` from the
// left, the leaving one moved left by a third as much (`shift`), and how much of each differs
// from what it shows at rest (the arriving screen at rest, the leaving one before the tap; the
// tapped card, which answers the tap, is left out).
struct Placement {
    int dx = 0;
    int shift = 0;
    double arriving = 1; // share of the arriving screen's visible samples that differ
    double total = 1;    // share of all samples that differ
};

Placement place(const Image& frame, const Image& before, const Image& rest, const Rect& card) {
    const int w = frame.width;
    Placement best;
    auto score = [&](int dx, int shift, int step) {
        int samples = 0, differ = 0, arrivingSamples = 0, arrivingDiffer = 0;
        for (int y = 0; y < frame.height; y += step)
            for (int x = 0; x < w; x += step) {
                const uint32_t pixel = frame.at(x, y);
                if (x >= dx) {
                    const bool d = pixel != rest.at(x - dx, y);
                    ++arrivingSamples;
                    arrivingDiffer += d;
                    ++samples;
                    differ += d;
                } else if (x + shift < w && !card.contains(x + shift, y)) {
                    ++samples;
                    differ += pixel != before.at(x + shift, y);
                }
            }
        Placement p;
        p.dx = dx;
        p.shift = shift;
        p.total = samples ? double(differ) / samples : 1;
        p.arriving = arrivingSamples ? double(arrivingDiffer) / arrivingSamples : 0;
        return p;
    };
    // Coarsely over every position, then finely around the best.
    for (int dx = 0; dx <= w; dx += 4) {
        const Placement p = score(dx, (w - dx) / 3, 3 * sampleStep);
        if (p.total < best.total)
            best = p;
    }
    const int around = best.dx;
    best = Placement{};
    for (int dx = std::max(0, around - 6); dx <= std::min(w, around + 6); ++dx)
        for (int shift = (w - dx) / 3 - 1; shift <= (w - dx) / 3 + 1; ++shift) {
            const Placement p = score(dx, std::max(0, shift), sampleStep);
            if (p.total < best.total)
                best = p;
        }
    return best;
}

void save(const Image& image, const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        fail("cannot write " + path);
    std::fprintf(file, "P6\n%d %d\n255\n", image.width, image.height);
    for (uint32_t pixel : image.pixels) {
        const unsigned char rgb[3] = {uint8_t(pixel >> 16), uint8_t(pixel >> 8), uint8_t(pixel)};
        std::fwrite(rgb, 1, 3, file);
    }
    std::fclose(file);
}

std::optional<Rect> parseRect(const char* text) {
    Rect r;
    if (std::sscanf(text, "%d,%d,%d,%d", &r.x, &r.y, &r.w, &r.h) != 4)
        return std::nullopt;
    return r;
}

void printTimes(const char* key, const std::vector<double>& times) {
    std::printf("%s", key);
    for (double t : times)
        std::printf(" %.1f", t);
    std::printf("\n");
}

// The intervals between the frames from `first` on: the longest, how many exceed a frame, and
// the last one.
void printGaps(const std::vector<Frame>& frames, size_t first, double origin) {
    std::vector<double> gaps;
    for (size_t i = first + 1; i < frames.size(); ++i)
        gaps.push_back(frames[i].time - frames[i - 1].time);
    const double longest = gaps.empty() ? 0 : *std::max_element(gaps.begin(), gaps.end());
    std::printf("gaps_longest %.1f\n", longest);
    std::printf("gaps_over_16_7 %ld\n",
                long(std::count_if(gaps.begin(), gaps.end(), [](double g) { return g > 16.7; })));
    std::printf("last_gap %.1f\n", gaps.empty() ? 0 : gaps.back());
    std::printf("last_frame %.1f\n", frames.empty() ? 0 : frames.back().time - origin);
}

int usage() {
    std::fprintf(stderr,
                 "usage: bench_frame_watch tap PID X Y [--quiet MS] [--card X,Y,W,H] [--save DIR]\n"
                 "       bench_frame_watch drag PID X1 Y1 X2 Y2 [--steps N] [--step-ms MS] "
                 "[--quiet MS] [--save DIR]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5)
        return usage();
    const std::string mode = argv[1];
    const bool tap = mode == "tap";
    if (!tap && mode != "drag")
        return usage();
    const int positional = tap ? 5 : 7;
    if (argc < positional)
        return usage();
    const uint32_t pid = uint32_t(std::strtoul(argv[2], nullptr, 10));
    const int x1 = std::atoi(argv[3]);
    const int y1 = std::atoi(argv[4]);
    const int x2 = tap ? x1 : std::atoi(argv[5]);
    const int y2 = tap ? y1 : std::atoi(argv[6]);
    double quietMs = 400;
    int steps = 20;
    double stepMs = 8;
    Rect card;
    std::string saveTo;
    for (int i = positional; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--quiet")
            quietMs = std::atof(argv[i + 1]);
        else if (option == "--steps")
            steps = std::max(1, std::atoi(argv[i + 1]));
        else if (option == "--step-ms")
            stepMs = std::atof(argv[i + 1]);
        else if (option == "--save")
            saveTo = argv[i + 1];
        else if (option == "--card") {
            const auto rect = parseRect(argv[i + 1]);
            if (!rect)
                return usage();
            card = *rect;
        } else
            return usage();
    }

    Display display;
    display.watch(display.windowOf(pid));
    // The window at rest before the finger comes down.
    if (display.damageWithin(quietMs))
        while (display.damageWithin(quietMs)) {
        }
    const Image before = display.grab();

    display.input(6, x1, y1);
    display.input(4, x1, y1);
    std::vector<double> moveFrames; // frames during a drag, timed only
    if (tap) {
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
    } else {
        for (int step = 1; step <= steps; ++step) {
            const double until = nowMs() + stepMs;
            while (display.damageWithin(std::max(0.0, until - nowMs()))) {
                if (moveFrames.empty() || nowMs() - moveFrames.back() > 2)
                    moveFrames.push_back(nowMs());
            }
            display.input(6, x1 + (x2 - x1) * step / steps, y1 + (y2 - y1) * step / steps);
        }
    }
    display.drain();
    const double release = nowMs();
    display.input(5, x2, y2);
    // A tap waits for the frame that changes more than the tapped card, however late it comes.
    const std::vector<Frame> frames =
        display.framesUntilStill(quietMs, 10000, [&](const Image& image) {
            return !tap || differing(image, before, card) > changedShare;
        });
    if (frames.empty())
        fail("the window did not change after the release");

    std::vector<double> times;
    for (const Frame& frame : frames)
        times.push_back(frame.time - release);
    if (!saveTo.empty()) {
        save(before, saveTo + "/before.ppm");
        for (size_t i = 0; i < frames.size(); ++i)
            save(frames[i].image, saveTo + "/frame" + std::to_string(i) + ".ppm");
    }
    std::printf("frames %zu\n", frames.size());
    printTimes("frame_times", times);

    if (!tap) {
        // The whole turn: the frames that followed the finger, then the settle's.
        std::vector<Frame> turn;
        for (double t : moveFrames)
            turn.push_back({t, {}});
        for (const Frame& frame : frames)
            turn.push_back({frame.time, {}});
        std::printf("drag_frames %zu\n", moveFrames.size());
        printGaps(turn, 0, release);
        return 0;
    }

    // The slide's first frame: the first that changed the window outside the tapped card.
    size_t first = frames.size();
    for (size_t i = 0; i < frames.size(); ++i)
        if (differing(frames[i].image, before, card) > changedShare) {
            first = i;
            break;
        }
    if (first == frames.size()) {
        std::printf("first_frame none\n");
        return 1;
    }
    std::printf("first_frame %.1f\n", times[first]);
    const Image& rest = frames.back().image;
    size_t whole = frames.size() - 1;
    for (size_t i = first; i < frames.size(); ++i) {
        const Placement p = place(frames[i].image, before, rest, card);
        if (p.arriving < 0.01) {
            whole = i;
            break;
        }
    }
    std::printf("whole %.1f\n", times[whole]);
    std::printf("whole_first %d\n", whole == first ? 1 : 0);
    printGaps(frames, first, release);
    return 0;
}
