// Watches what reaches an X server's screen: every change of its pixels, with the time it came.
//
// The start-up benchmark (startup.py) runs it beside the program it measures. It keeps a copy of
// the whole screen and asks the X server (Damage extension, on the root window, which covers every
// window drawn on it when no compositor runs, as under Xvfb) to report drawing. At each report it
// holds the server still (GrabServer), takes the damaged rectangles and their pixels, and lets the
// server go again; when those pixels differ from its copy, the screen changed, and it prints
//
//     change <ns> <x> <y> <width> <height>
//
// with <ns> the time the report reached it on the clock of CLOCK_MONOTONIC (Python's
// time.monotonic_ns) and the bounding box of what changed. Drawing that leaves the pixels as they
// were (a repaint of the same picture) prints nothing. Since the server is held while the pixels
// are read, they are exactly those on the screen at one moment after the report; a later frame that
// came in between (within the fraction of a millisecond the report takes to arrive) is read with
// it and dated by the earlier report.
//
// It prints "ready" once it watches, and ends with "quiet" after --quiet-ms milliseconds (default
// 1000) without a change, once at least one change was seen, or with "timeout" (and exit status 1)
// when nothing changed for --timeout-ms (default 20000).
//
// usage: bench_screen_watch [--quiet-ms N] [--timeout-ms N]      (the display: DISPLAY)

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace {

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;
template <typename T> Reply<T> reply(T* value) {
    return Reply<T>(value, &std::free);
}

long long monotonicNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "bench_screen_watch: %s\n", what);
    std::exit(2);
}

// A copy of the screen's pixels, as the server hands them out (Z format, its scanline padding).
struct Screen {
    int width = 0;
    int height = 0;
    int bytesPerPixel = 0;
    int stride = 0;
    std::vector<unsigned char> pixels;
};

Reply<xcb_get_image_reply_t> readPixels(xcb_connection_t* connection, xcb_window_t root, int x,
                                        int y, int width, int height) {
    const auto cookie = xcb_get_image(
        connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, static_cast<int16_t>(x),
        static_cast<int16_t>(y), static_cast<uint16_t>(width), static_cast<uint16_t>(height), ~0U);
    auto image = reply(xcb_get_image_reply(connection, cookie, nullptr));
    if (!image)
        fail("the screen's pixels cannot be read");
    return image;
}

// Compares the box read from the server with the copy and takes it over; true when it differs.
bool takeOver(Screen& screen, const xcb_get_image_reply_t& image, int x, int y, int width,
              int height) {
    const uint8_t* data = xcb_get_image_data(&image);
    const int length = xcb_get_image_data_length(&image);
    const int stride = length / height;
    const size_t row = static_cast<size_t>(width) * screen.bytesPerPixel;
    bool changed = false;
    for (int line = 0; line < height; ++line) {
        unsigned char* copy = screen.pixels.data() + static_cast<size_t>(y + line) * screen.stride +
                              static_cast<size_t>(x) * screen.bytesPerPixel;
        const uint8_t* now = data + static_cast<size_t>(line) * stride;
        if (std::memcmp(copy, now, row) != 0) {
            std::memcpy(copy, now, row);
            changed = true;
        }
    }
    return changed;
}

} // namespace

int main(int argc, char* argv[]) {
    int quietMs = 1000;
    int timeoutMs = 20000;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        if (option == "--quiet-ms")
            quietMs = std::atoi(argv[i + 1]);
        else if (option == "--timeout-ms")
            timeoutMs = std::atoi(argv[i + 1]);
        else
            fail("usage: bench_screen_watch [--quiet-ms N] [--timeout-ms N]");
    }

    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection))
        fail("cannot connect to the X server of DISPLAY");
    const xcb_setup_t* setup = xcb_get_setup(connection);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;

    // The versions this program speaks; the server answers with what it offers.
    auto damageVersion = reply(xcb_damage_query_version_reply(
        connection, xcb_damage_query_version(connection, 1, 1), nullptr));
    auto fixesVersion = reply(xcb_xfixes_query_version_reply(
        connection, xcb_xfixes_query_version(connection, 2, 0), nullptr));
    if (!damageVersion || !fixesVersion || fixesVersion->major_version < 2)
        fail("the X server lacks the Damage or XFixes extension");
    const uint8_t damageEvent = xcb_get_extension_data(connection, &xcb_damage_id)->first_event;

    const xcb_damage_damage_t damage = xcb_generate_id(connection);
    xcb_damage_create(connection, damage, root, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    const xcb_xfixes_region_t region = xcb_generate_id(connection);
    xcb_xfixes_create_region(connection, region, 0, nullptr);

    Screen screen;
    screen.width = screens.data->width_in_pixels;
    screen.height = screens.data->height_in_pixels;
    {
        auto image = readPixels(connection, root, 0, 0, screen.width, screen.height);
        const int length = xcb_get_image_data_length(image.get());
        screen.stride = length / screen.height;
        for (xcb_format_iterator_t format = xcb_setup_pixmap_formats_iterator(setup); format.rem;
             xcb_format_next(&format))
            if (format.data->depth == image->depth)
                screen.bytesPerPixel = format.data->bits_per_pixel / 8;
        if (screen.bytesPerPixel == 0)
            fail("the screen's pixel format is unknown");
        const uint8_t* data = xcb_get_image_data(image.get());
        screen.pixels.assign(data, data + length);
    }
    std::printf("ready\n");
    std::fflush(stdout);

    const long long start = monotonicNs();
    long long lastChange = 0;
    pollfd watched{xcb_get_file_descriptor(connection), POLLIN, 0};
    for (;;) {
        const long long now = monotonicNs();
        const long long deadline =
            lastChange ? lastChange + quietMs * 1000000LL : start + timeoutMs * 1000000LL;
        if (now >= deadline)
            break;
        xcb_generic_event_t* event = xcb_poll_for_event(connection);
        if (!event) {
            if (xcb_connection_has_error(connection))
                fail("the X server closed the connection");
            poll(&watched, 1, static_cast<int>((deadline - now) / 1000000 + 1));
            continue;
        }
        const bool damaged = (event->response_type & 0x7f) == damageEvent + XCB_DAMAGE_NOTIFY;
        std::free(event);
        if (!damaged)
            continue;
        const long long reported = monotonicNs();
        // Held still while the damage is taken and read, so the pixels are one moment's.
        xcb_grab_server(connection);
        xcb_damage_subtract(connection, damage, XCB_NONE, region);
        auto parts = reply(xcb_xfixes_fetch_region_reply(
            connection, xcb_xfixes_fetch_region(connection, region), nullptr));
        if (!parts) {
            xcb_ungrab_server(connection);
            continue;
        }
        const xcb_rectangle_t box = parts->extents;
        const int x = std::max<int>(box.x, 0);
        const int y = std::max<int>(box.y, 0);
        const int width = std::min<int>(box.x + box.width, screen.width) - x;
        const int height = std::min<int>(box.y + box.height, screen.height) - y;
        bool changed = false;
        if (width > 0 && height > 0) {
            auto image = readPixels(connection, root, x, y, width, height);
            changed = takeOver(screen, *image, x, y, width, height);
        }
        xcb_ungrab_server(connection);
        xcb_flush(connection);
        if (changed) {
            lastChange = reported;
            std::printf("change %lld %d %d %d %d\n", reported, x, y, width, height);
            std::fflush(stdout);
        }
    }
    std::printf(lastChange ? "quiet\n" : "timeout\n");
    xcb_disconnect(connection);
    return lastChange ? 0 : 1;
}
