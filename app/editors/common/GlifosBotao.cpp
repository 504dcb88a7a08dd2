/*
 * Sets a button's icon from the navigator's glyph or from the button's own style, leaving its
 * caption alone.
 */
#include "GlifosBotao.h"

#include "Navzv.h"
#include "PlainButtons.h"

#include <QStyle>

TBitBtnZv* comGlifo(TBitBtnZv* b, TGlifo g)
{
    switch (g) {
    case TGlifo::Edita:
        b->setIcon(TDBNavigatorZv::editGlyph());
        break;
    case TGlifo::RemoveTodos:
        b->setIcon(b->style()->standardIcon(QStyle::SP_TrashIcon));
        break;
    }
    return b;
}
