/// The graphics driver leaks when the process ends, and so does the HEVC encoder, a block inside it that it never
/// frees. Nothing else may.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL\nleak:libgallium\nleak:libGLX\nleak:libLLVM\nleak:libx265\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

// Libraries that are not built with the race checks share state between the threads that draw in bands, paint
// textures and decode video, and the checks cannot see their own locks. Races in our code are never suppressed.
extern "C" const char* __tsan_default_suppressions() {
    return
        // SDL keeps one pixel format per kind for all surfaces, counted without our knowledge: freeing a band's
        // surface on one thread races with reading another surface's format on another.
        "race:libSDL2\n"
        // Mesa's software rasteriser guards its queues with locks of its own making, under our painting and capture.
        "race:swrast_dri.so\n"
        // The same rasteriser, in the single library that newer Mesa builds it into.
        "race:libgallium\n"
        // The video decoder hands its frames between its own threads with reference counts kept by atomics that the
        // checks do not see, so a frame that one of its threads filled seems to be freed unguarded on ours.
        "race:libavutil\n"
        // The video encoder's look-ahead threads copy pictures between them under a hand-off of their own, which
        // the checks cannot see either.
        "race:libx264\n";
}
