/*
 * Starts, stops and pans one sound, tracked by its play id, where 0 means none.
 */
#include "scene/kelSound.h"

#include "scene/SceneServices.h"
#include "scene/kelGame.h"
#include "scene/kelScript.h"

kelSound::kelSound(ResourceManager* manager) : manager_(manager) {}

int kelSound::Play(int number, int, kelScript* caller, int pan) {
    if (number != -1)
        number_ = number;
    if (pan != -1)
        pan_ = pan;
    kelGame* game = CurrentGame();
    bool effectsOn = !game || game->SoundEffectsOn();
    int d = 0;
    // With effects off, a sound that is not exclusive is skipped; d stays 0, so the caller is cued
    // without delay.
    if (effectsOn || exclusive_) {
        if (playId_ != 0)
            scene::StopPlayId(playId_);
        playId_ = 0;
        d = scene::PlaySound(number_, manager_, loops_, &playId_, pan_, exclusive_);
    }
    if (caller) {
        // The script timer counts from the game tick, which may trail the live timer. At live 1005
        // and game 1000, a 60 tick sound needs 65.
        int32_t lag = game ? TickDiff(game->GetTimerTicks(), game->GetTick()) : 0;
        caller->SetTimer(d + lag);
    }
    // A loop setting holds for one play.
    loops_ = 0;
    return d;
}

void kelSound::SetPan(int pan) {
    pan_ = pan;
    if (playId_ != 0)
        scene::SetPlayPan(playId_, pan);
}

void kelSound::Stop() {
    if (playId_ != 0) {
        scene::StopPlayId(playId_);
        playId_ = 0;
    }
}

int kelSound::GetPlayPosition() const { return playId_ == 0 ? -1 : scene::PlayPosition(playId_); }
