// Helpers of the widget tests: message boxes answered by a script, and the
// text popups caught instead of shown.
#pragma once

#include "MessageDlg.h"
#include "globalzv.h"

#include <gtest/gtest.h>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <deque>

// Records every box and answers from a queue (mrOk/mrYes when it runs out).
class MessageBoxRecorder {
public:
    MessageBoxRecorder()
    {
        corvane::setMessageBoxHook([this](const corvane::MessageRequest& r) {
            texts.append(r.text);
            requests.push_back(r);
            if (onBox)
                onBox(r);
            if (!answers.empty()) {
                const int a = answers.front();
                answers.pop_front();
                return a;
            }
            return (r.buttons & mbYes) ? int(mrYes) : int(mrOk);
        });
    }
    ~MessageBoxRecorder() { corvane::setMessageBoxHook({}); }
    QStringList texts;
    std::vector<corvane::MessageRequest> requests;
    std::deque<int> answers;
    std::function<void(const corvane::MessageRequest&)> onBox;
};

class PopupRecorder {
public:
    PopupRecorder()
    {
        corvane::setTextPopupHook([this](const QString& t, QPoint p) {
            texts.append(t);
            positions.append(p);
        });
    }
    ~PopupRecorder() { corvane::setTextPopupHook({}); }
    QStringList texts;
    QList<QPoint> positions;
};
