// The program's English text module loaded for one scope, as the program
// loads it at start when the user chose English; the Portuguese texts come
// back afterwards. Linked through `corvane_english_texts`, which builds the
// module and names its file.
#pragma once

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

class EnglishTexts {
public:
    EnglishTexts()
    {
        loaded_ = translator_.load(QStringLiteral(CORVANE_ENGLISH_MODULE)) &&
                  QCoreApplication::installTranslator(&translator_);
        EXPECT_TRUE(loaded_) << "the English module " << CORVANE_ENGLISH_MODULE;
    }
    ~EnglishTexts()
    {
        if (loaded_)
            QCoreApplication::removeTranslator(&translator_);
    }
    EnglishTexts(const EnglishTexts&) = delete;
    EnglishTexts& operator=(const EnglishTexts&) = delete;

private:
    QTranslator translator_;
    bool loaded_ = false;
};
