#include <QDataStream>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "media.h"
#include "platform/files.h"

namespace lumora {
namespace {

constexpr quint32 sample_rate = 22050;

/// A struck bell; times in seconds.
struct Note {
    double start;
    double hertz;
    double length;
};

double level(const Note& note, double time) {
    const double age = time - note.start;
    if (age < 0 || age > note.length) return 0;
    // Rising from silence and ending in it, so that nothing clicks.
    const double envelope = std::min(1.0, age / 0.004) * std::pow(1 - age / note.length, 3);
    const double phase = 2 * std::numbers::pi * note.hertz * age;
    return envelope * (std::sin(phase) + 0.25 * envelope * std::sin(2 * phase));
}

/// A .wav file: 16 bits, one channel.
QByteArray wave(double volume, const std::vector<Note>& notes) {
    double length = 0;
    for (const Note& note : notes) length = std::max(length, note.start + note.length);
    const auto samples = quint32(length * sample_rate);

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << 36 + 2 * samples;
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << sample_rate << 2 * sample_rate << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << 2 * samples;
    for (quint32 sample = 0; sample < samples; ++sample) {
        double sum = 0;
        for (const Note& note : notes) sum += level(note, double(sample) / sample_rate);
        out << qint16(std::clamp(sum * volume, -1.0, 1.0) * 32767);
    }
    return bytes;
}

}  // namespace

void ship_sounds(const ProgramFolder& shipped) {
    write_bytes(shipped.path("sound/mousedown.wav"), wave(0.12, {{0, 1175, 0.05}}));
    write_bytes(shipped.path("sound/start.wav"), wave(0.2, {{0, 523, 0.3}, {0.09, 784, 0.4}}));
    write_bytes(shipped.path("sound/chimes.wav"), wave(0.2, {{0, 784, 0.6}, {0.1, 988, 0.6}, {0.2, 1175, 0.8}}));
    write_bytes(shipped.path("sound/dingdong.wav"), wave(0.3, {{0, 659, 0.8}, {0.35, 523, 1.0}}));
    write_bytes(shipped.path("sound/reminder.wav"), wave(0.3, {{0, 880, 0.3}, {0.2, 880, 0.3}, {0.4, 1319, 0.7}}));
}

}  // namespace lumora
