// The one source of a precompiled-header target: the header is compiled for it.
