// The gauge of the wait window and the model editors; it can also learn the
// step times of a repeated task from an earlier run kept in the settings
// and show progress by expected time.
#pragma once

#include <QElapsedTimer>
#include <QProgressBar>
#include <array>
#include <functional>

enum TTimeGaugeUpdateMode { guNewOnly, guDifferentSteps, guDifferentTimes, guAllways };

class TTimeGauge : public QProgressBar {
    Q_OBJECT
public:
    explicit TTimeGauge(QWidget* parent = nullptr);

    // Settings group of the timed task ("\" separators allowed).
    const QString& RegistryKey() const { return registryKey_; }
    void setRegistryKey(const QString& k) { registryKey_ = k; }
    TTimeGaugeUpdateMode UpdateMode() const { return updateMode_; }
    void setUpdateMode(TTimeGaugeUpdateMode m) { updateMode_ = m; }
    void Loaded() { originalVisible_ = !isHidden(); }

    // Reads the recorded run and starts timing; raises "Não conseguiu criar
    // a chave do registry" when the settings cannot be written.
    void Start();
    // Ends one step.
    void Inc();
    // Ends the task and records it when the update mode asks for it.
    void Stop();
    int Step() const { return step_; }

    // Milliseconds since Start (replaceable for tests).
    std::function<qint64()> Clock;

private:
    bool originalVisible_ = true;
    QString registryKey_;
    TTimeGaugeUpdateMode updateMode_ = guDifferentTimes;
    int step_ = 0;
    int regNSteps_ = 0;
    qint64 regTotalTime_ = 0;
    qint64 totalTime_ = 0;
    std::array<int, 100> regStepTimes_{};
    std::array<int, 100> stepTimes_{};
    QElapsedTimer timer_;
};
