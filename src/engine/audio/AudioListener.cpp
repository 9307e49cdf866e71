/*
 * Lists the enabled listeners in the order of enabling. The last one hears, and disabling it hands
 * hearing back to the one before.
 */
#include "engine/audio/AudioListener.h"

#include <vector>

namespace kestro {
namespace {

std::vector<Ref<AudioListener>> enabled_listeners;

}  // namespace

Ref<AudioListener> AudioListener::Current() { return enabled_listeners.empty() ? nullptr : enabled_listeners.back(); }

void AudioListener::WhenEnabled() { enabled_listeners.emplace_back(this); }
void AudioListener::WhenDisabled() { std::erase(enabled_listeners, this); }

}  // namespace kestro
