#include "TimeGaug.h"

#include "DatabaseError.h"
#include "globalzv.h"

#include <QSettings>
#include <cmath>

TTimeGauge::TTimeGauge(QWidget* parent) : QProgressBar(parent)
{
    setTextVisible(false);
    Clock = [this] { return timer_.isValid() ? timer_.elapsed() : 0; };
}

void TTimeGauge::Start()
{
    setVisible(originalVisible_);
    regNSteps_ = 0;
    regTotalTime_ = 0;
    if (registryKey_.isEmpty()) {
        hide();
    } else {
        const auto stored = corvane::programSettings(registryKey_);
        QSettings& s = *stored;
        if (!s.isWritable() || s.status() != QSettings::NoError)
            throw corvane::ComponentError(QStringLiteral("Não conseguiu criar a chave do registry"));
        bool ok = s.contains(QStringLiteral("NSteps")) && s.contains(QStringLiteral("TotalTime"));
        const int n = s.value(QStringLiteral("NSteps")).toInt();
        for (int i = 0; ok && i < n && i < 100; ++i) {
            const QString k = QStringLiteral("Time%1").arg(i);
            ok = s.contains(k);
            regStepTimes_[static_cast<size_t>(i)] = s.value(k).toInt();
        }
        if (ok) {
            regNSteps_ = std::min(n, 100);
            regTotalTime_ = s.value(QStringLiteral("TotalTime")).toLongLong();
        } else {
            hide();
        }
    }
    timer_.start();
    step_ = 0;
    setRange(0, static_cast<int>(regTotalTime_));
    setValue(0);
}

void TTimeGauge::Inc()
{
    if (step_ < regNSteps_ && regStepTimes_[static_cast<size_t>(step_)] <= maximum())
        setValue(regStepTimes_[static_cast<size_t>(step_)]);
    else
        setValue(maximum());
    // steps past the hundredth are counted but not timed
    if (step_ < 100)
        stepTimes_[static_cast<size_t>(step_)] = static_cast<int>(Clock());
    ++step_;
}

void TTimeGauge::Stop()
{
    setValue(maximum());
    totalTime_ = Clock();
    const bool timesDiffer = std::llabs(totalTime_ - regTotalTime_) > 0.1 * static_cast<double>(totalTime_);
    bool write = false;
    switch (updateMode_) {
    case guAllways:
        write = true;
        break;
    case guDifferentSteps:
        write = step_ != regNSteps_ || timesDiffer;
        break;
    case guDifferentTimes:
        write = timesDiffer;
        break;
    case guNewOnly:
        write = false;
        break;
    }
    if (!write || registryKey_.isEmpty())
        return;
    const auto stored = corvane::programSettings(registryKey_);
    QSettings& s = *stored;
    s.remove(QString());
    s.setValue(QStringLiteral("NSteps"), step_);
    s.setValue(QStringLiteral("TotalTime"), totalTime_);
    for (int i = 0; i < step_ && i < 100; ++i)
        s.setValue(QStringLiteral("Time%1").arg(i), stepTimes_[static_cast<size_t>(i)]);
}
