// The X11 side of the window backend, kept apart because Xlib's headers define macros (KeyPress,
// None, ...) that clash with ordinary names. Xlib's own handlers would end the process at once
// when another client destroys the window or the display goes away; these turn the first into
// a flag the backend reports as a Lost event, and give the program its last words before the
// second ends the process.
#pragma once
#include <SDL.h>

#include <functional>

namespace kit {

// Replaces Xlib's error handlers. Called before the video subsystem starts: SDL keeps the
// handler it finds and puts it back when it closes the display, which is when the errors of a
// window that another client destroyed arrive.
void watch_x_display();
// Our window, whose X errors and destroy notice are the only ones that count; nullptr when there
// is none. Outside X11 nothing is watched.
void watch_x_window(SDL_Window* window);
// True once, after an X error said that our window no longer exists.
bool window_gone();
// What runs when the connection to the display breaks; then the process ends with the code the
// words give back (1 when there are none).
void set_connection_lost_words(std::function<int(const char* cause)> last_words);
// True when the event is the window system's notice that our watched window was destroyed.
bool destroys_our_window(const SDL_Event& ev);

}  // namespace kit
