// A window that records the particle model's messages with their TStatusML
// blocks and answers its questions with `answerYes`.
#pragma once

#include "ModelMessages.h"
#include "TStatusML.h"
#include "WindowMessages.h"

#include <QObject>

#include <vector>

namespace particletest {

struct RecebidaML {
    int number;
    std::intptr_t wParam;
    std::intptr_t lParam;
    TStatusML status;
};

class JanelaML : public QObject {
public:
    std::vector<RecebidaML> received;
    bool answerYes = false;
    double resposta = -1; // when >= 0, the value written as the answer

    bool event(QEvent* e) override
    {
        if (!corvane::WindowMessage::isMessage(e))
            return QObject::event(e);
        auto* m = static_cast<corvane::WindowMessage*>(e);
        RecebidaML r{m->number(), m->wParam(), m->lParam(), {}};
        if (m->rawBlock()) {
            auto s = m->block<TStatusML>();
            if (m->number() == ModelMessage::Pergunta)
                s->tempo = resposta >= 0 ? resposta : (answerYes ? 1.0 : 0.0);
            r.status = *s;
        }
        received.push_back(r);
        return true;
    }
};

} // namespace particletest
