#include "content/bake/sound/Music.h"

#include <array>

#include "content/bake/sound/Instruments.h"
#include "content/bake/sound/SoundPaths.h"
#include "content/bake/toolkit/Output.h"

namespace kestro::bake {
namespace {

using Scale = std::array<int, 7>;
constexpr Scale kMajor = {0, 2, 4, 5, 7, 9, 11};
constexpr Scale kMinor = {0, 2, 3, 5, 7, 8, 10};

constexpr int kBarsInVerse = 8;
constexpr int kStepsInBar = 16;

/// One verse of eight bars. In a line, a digit (then a, b, c) starts a note on that degree of the scale, "-" holds it
/// and "." rests. The melody's degrees count from the key note; all other lines' from the bar's chord.
struct Song {
  float beats_per_minute;
  float swing;  ///< How late the off-beats come, in sixteenths.
  int key_note;
  Scale scale;
  std::string_view chords;  ///< The degree of each bar's chord.
  std::string_view melody;  ///< In eighths; the other lines are one bar of sixteenths.
  Instrument melody_voice, chord_voice;
  std::string_view chord_line, arpeggio_line, bass_line, kick_line, snare_line, hat_line;
};

// clang-format off
constexpr std::array<Song, sound_paths::kMusic.size()> kSongs = {{
    {104, 0, 69, kMinor, "16371647",
     "5--35-8-" "8--65-3-" "5--35-7-" "4---2-.." "5--35-8-" "a--98-6-" "8--64-6-" "7---4-..", SoftLead, Strings,
     "1---------------", "1358135813581585", "1-1-1-1-1-1-1-8-",
     "1.......1.1.....", "....1.......1...", "1.1.1.1.1.1.1.2."},
    {124, 0, 62, kMajor, "15641545",
     "3-5-8-5-" "7-5-2--." "3-6-8-6-" "8-6-4--." "3-5-8-9a" "9--7-5-." "6-8-6-4-" "5--2--..", SoftLead, ElectricPiano,
     "1--1--1---1-1---", "8.5.3.58.5.3.5.8", "1-.1..8-1-.1..5-",
     "1...1...1...1...", "....1.......1...", "1.2.1.2.1.2.1.21"},
    {92, 0.55f, 65, kMajor, "25164325",
     "..468-6-" "5--42-.." "..357-5-" "6--53-.." "..68a-8-" "9-7-5-3-" "4-6-8-6-" "5---....", Marimba, ElectricPiano,
     "1-----1-------..", "..5...8...7...5.", "1----.1-5---8-5-",
     "1.....1...1.....", "....1.......1...", "1.1.1.1.1.1.1.1."},
    {132, 0, 64, kMinor, "11671345",
     "8.85.57-" "8-5-3-.." "6.68.8a-" "9-7-4-.." "8.85.57-" "a-7-5-.." "8-6-4-6-" "5---7-..", Pluck, Strings,
     "1---------------", "1.51.58.1.51.5a8", "1.111.111.111.85",
     "1...1...1...1..1", "....1.......1...", "1121112111211121"},
}};
// clang-format on

enum Part { kDrums, kHats, kBass, kChords, kArpeggio, kMelody, kPartCount };

/// A part's place in the mix.
struct Channel {
  float loudness;
  float pan;  ///< -1 left..1 right.
  bool in_the_hall;
};
constexpr std::array<Channel, kPartCount> kChannels = {{
    {0.085f, 0, false},
    {0.011f, 0.35f, false},
    {0.075f, 0, false},
    {0.045f, 0.15f, true},
    {0.028f, -0.5f, true},
    {0.065f, 0.05f, true},
}};

/// The parts' levels in each repeat of the verse: an opening, the tune, a breather, and everything together.
constexpr std::array<float, kPartCount> kVerses[] = {
    {0.8f, 0.6f, 1, 1, 0.7f, 0},
    {1, 1, 1, 0.9f, 0, 1},
    {0, 0.5f, 0.6f, 1.2f, 1.3f, 0},
    {1, 1, 1, 1, 0.9f, 1},
};

struct Note {
  int bar;
  int degree;  ///< 0 is the first.
  float start;
  float seconds;
};

float StepSeconds(const Song& song) { return 60 / song.beats_per_minute / 4; }

float TimeOfStep(const Song& song, int step) {
  constexpr float kLateness[] = {0, 0.5f, 1, 0.5f};
  return (static_cast<float>(step) + song.swing * kLateness[step % 4]) * StepSeconds(song);
}

/// Repeats the line for a whole verse.
std::vector<Note> ReadLine(const Song& song, std::string_view line, int steps_per_sign = 1) {
  constexpr std::string_view kDegrees = "123456789abc";
  std::vector<Note> notes;
  for (int step = 0; step < kBarsInVerse * kStepsInBar; step += steps_per_sign) {
    const char sign = line[step / steps_per_sign % line.size()];
    if (sign == '.') continue;
    if (sign != '-')
      notes.push_back({step / kStepsInBar, static_cast<int>(kDegrees.find(sign)), TimeOfStep(song, step)});
    notes.back().seconds = TimeOfStep(song, step + steps_per_sign) - notes.back().start;
  }
  return notes;
}

int Pitch(const Song& song, int degree) { return song.key_note + 12 * (degree / 7) + song.scale[degree % 7]; }
int ChordDegree(const Song& song, const Note& note) { return song.chords[note.bar] - '1'; }
/// The same note in the octave that starts at `lowest`.
int InOctaveFrom(int lowest, int pitch) { return lowest + (pitch - lowest + 120) % 12; }

void Play(Sound& part, Instrument instrument, int pitch, const Note& note) {
  part.Mix(instrument(NoteHz(static_cast<float>(pitch)), note.seconds), 1, note.start);
}

/// A line that follows the chords, with their roots in the octave from `lowest`.
Sound Accompaniment(const Song& song, std::string_view line, Instrument instrument, int lowest) {
  Sound part;
  for (const Note& note : ReadLine(song, line)) {
    const int chord = ChordDegree(song, note);
    const int root = Pitch(song, chord);
    Play(part, instrument, InOctaveFrom(lowest, root) + Pitch(song, chord + note.degree) - root, note);
  }
  return part;
}

/// Seventh chords, all within one octave so that their voices move little. A major seventh would rub against the root.
Sound Chords(const Song& song) {
  constexpr int kLowest = 54, kMajorSeventh = 11;
  Sound part;
  for (const Note& note : ReadLine(song, song.chord_line)) {
    const int chord = ChordDegree(song, note);
    for (const int above : {0, 2, 4, 6}) {
      const int pitch = Pitch(song, chord + above);
      if (pitch - Pitch(song, chord) != kMajorSeventh) Play(part, song.chord_voice, InOctaveFrom(kLowest, pitch), note);
    }
  }
  return part;
}

Sound Melody(const Song& song) {
  Sound part;
  for (const Note& note : ReadLine(song, song.melody, 2)) Play(part, song.melody_voice, Pitch(song, note.degree), note);
  return part.Echo(3 * StepSeconds(song), 0.22f);
}

/// The line's digits choose among the drums.
Sound Beat(const Song& song, std::string_view line, const std::vector<Sound>& drums) {
  Random hand(line.size());
  Sound part;
  for (const Note& note : ReadLine(song, line)) part.Mix(drums[note.degree], hand.Range(0.8f, 1), note.start);
  return part;
}

std::array<Sound, kPartCount> PlayVerse(const Song& song) {
  constexpr int kLowestBass = 33, kLowestArpeggio = 60;
  std::array<Sound, kPartCount> parts;
  parts[kDrums] = Beat(song, song.kick_line, {KickDrum()});
  parts[kDrums].Mix(Beat(song, song.snare_line, {SnareDrum().Reverb(0.7f, 0.35f)}), 0.7f);
  parts[kHats] = Beat(song, song.hat_line, {HiHat(0.012f), HiHat(0.045f)});
  parts[kBass] = Accompaniment(song, song.bass_line, Bass, kLowestBass);
  parts[kChords] = Chords(song);
  parts[kArpeggio] = Accompaniment(song, song.arpeggio_line, Pluck, kLowestArpeggio);
  parts[kMelody] = Melody(song);
  for (int part = 0; part < kPartCount; ++part) parts[part].Gain(kChannels[part].loudness / parts[part].Loudness());
  return parts;
}

/// `side` is -1 for the left channel and 1 for the right.
Sound MixDown(const Song& song, const std::array<Sound, kPartCount>& parts, float side) {
  const float verse_seconds = TimeOfStep(song, kBarsInVerse * kStepsInBar);
  Sound mix, hall;
  float time = 0;
  for (const auto& levels : kVerses) {
    for (int part = 0; part < kPartCount; ++part) {
      const Channel& channel = kChannels[part];
      (channel.in_the_hall ? hall : mix).Mix(parts[part], levels[part] * std::sqrt(1 + side * channel.pan), time);
    }
    time += verse_seconds;
  }
  return mix.Mix(hall.Reverb(1.8f, 0.55f, 1.3f + 0.08f * side)).WrapAround(time).Drive(0.8f).Gain(0.75f);
}

}  // namespace

void BakeMusic(const Output& output) {
  ForEachInParallel(kSongs.size(), [&](int index) {
    const Song& song = kSongs[index];
    const auto parts = PlayVerse(song);
    WriteSound(output, sound_paths::kMusic[index], MixDown(song, parts, -1), MixDown(song, parts, 1));
  });
}

}  // namespace kestro::bake
