#pragma once
// The player's GStreamer pipeline (Qt Multimedia's playbin) gives no handle
// on the elements it plugs, so its video decoders are set up as they are
// added: each libav video decoder inside a playbin decodes into buffers of
// its own ("direct-rendering" off) and hands on copies. Decoding straight
// into the pipeline's pool buffers leaves the bytes of H.264 frames
// undefined to memory checkers although their values are right, so every
// reader of the probed frames (the brightness histogram) would read them;
// the copies are defined through and through. The pictures are the same.
namespace playbin_decoders {

// Starts the watch once per process (the module that holds it is never
// unloaded); does nothing while GStreamer's types are not registered yet
// (a later call starts it). Any thread.
void Watch();

// Sets up one element as the watch does: false when it is not a libav
// video decoder (or not a GObject). `element` is a GObject*.
bool Configure(void* element);

} // namespace playbin_decoders
