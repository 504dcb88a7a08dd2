// Pictures of the editors' buttons that show a glyph instead of a caption
// (their hint says what they do).
#pragma once

class TBitBtnZv;

enum class TGlifo {
    Edita,      // the navigator's pencil: edits the chosen rows
    RemoveTodos // a bin: removes every row of the list
};

// `b` showing the glyph `g`; returns `b`.
TBitBtnZv* comGlifo(TBitBtnZv* b, TGlifo g);
