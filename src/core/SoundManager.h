#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Plays sounds by logical name, such as "chung/Touch_ButtonIcon", as far as the player's switches allow.
class SoundManager {
public:
    static constexpr int kNotPlayed = -1;

    /// Only the first call's scene id counts: it chooses the music to load ahead.
    static SoundManager* getInstance(int sceneId = -1);
    static void destroyInstance();
    static std::string getNameEffect(std::string_view name);
    static std::string getNameMusic(std::string_view name);

    explicit SoundManager(int sceneId);

    /// Gives the effect's id, or `kNotPlayed`.
    int playEffect(std::string_view name);
    /// `playEffect`, unless this effect was the last one played.
    int playEffectEXIT(std::string_view name);
    /// Plays an effect that any `stopEffect` ends, and that does not count as the last one played.
    int playEffect2d(std::string_view name);
    /// `playEffect2d`, giving the seconds it lasts: 0 with the sound off, -1 for an empty name.
    float playEffect2dTIME(std::string_view name);
    float getDurationEffect2d(int audioId) const;
    /// Stops this effect and all those of `playEffect2d`.
    void stopEffect(int effectId);
    void stopAllEffect();

    void playMusic(std::string_view name);
    void pauseMusic();
    void resumeMusic();
    bool checkMusic() const;
    void stopMusic();
    /// Stops the music and loads the file of that very name ahead.
    void changeMusic(std::string_view name);
    void preloadMusic(std::string_view name);

    void Shake();

private:
    std::string lastEffect_;
    std::vector<int> timedEffects_;
};
