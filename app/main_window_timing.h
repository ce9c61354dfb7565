#ifndef MAIN_WINDOW_TIMING_H
#define MAIN_WINDOW_TIMING_H

// Time constants of the main window's animations, in milliseconds. The program runs on the
// default values; tests may install a scaled profile.
struct main_window_timing
{
    int logo_tick_ms = 10;     // the logo timer restarts each dot's animation this often
    int logo_edge_ms = 1000;   // a dot's run along one edge of the logo triangle
    int panel_open_ms = 500;   // the function panel sliding down
    int panel_close_ms = 200;  // the function panel sliding up
    int page_slide_ms = 500;   // one page sliding out of the page stack while the next slides in
    int window_set_delete_ms = 600;  // from the return to the home page to the model windows' deletion

    // Every time multiplied by factor, rounded, at least 1 ms. A factor that is not a finite
    // number above 0 leaves the profile unchanged.
    main_window_timing scaled(double factor) const;

    // The profile in use. GUI thread only; windows read it when they are built.
    static const main_window_timing &active();
    static void set_active(const main_window_timing &timing);
};

#endif
