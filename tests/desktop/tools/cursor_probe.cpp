// SPDX-License-Identifier: MIT
// Prints the pointer's current cursor as the X server shows it: a line "width height xhot yhot",
// then one line per row of premultiplied ARGB words in hex. Desktop tests compare it with the
// program's cursor pictures.
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <cstdio>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "cursor_probe: cannot open the display\n");
        return 1;
    }
    int eventBase = 0;
    int errorBase = 0;
    if (!XFixesQueryExtension(display, &eventBase, &errorBase)) {
        std::fprintf(stderr, "cursor_probe: the server has no XFIXES\n");
        return 1;
    }
    XFixesCursorImage* image = XFixesGetCursorImage(display);
    if (image == nullptr) {
        std::fprintf(stderr, "cursor_probe: no cursor image\n");
        return 1;
    }
    std::printf("%d %d %d %d\n", image->width, image->height, image->xhot, image->yhot);
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            // Xlib hands the 32-bit words over in longs.
            const unsigned long argb = image->pixels[y * image->width + x] & 0xffffffffUL;
            std::printf(x == 0 ? "%08lx" : " %08lx", argb);
        }
        std::printf("\n");
    }
    XFree(image);
    XCloseDisplay(display);
    return 0;
}
