#pragma once

#include "Plugins/App/Persistence/MoneyAndScores/MoneyAndScoreModel.h"
#include "Plugins/Persistence/Serialization/ModelCodec.h"

#include "Engine/Util/Files.h"

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

// Kills a process that saves in a loop at random moments and checks what each kill left: the
// save must load and hold the last value the child finished writing or the one it was writing.
namespace persistence_test {

struct KillFigures {
    int kills = 0;
    int survived = 0;  // loaded and held a value the child wrote
    int lost = 0;      // loaded but held an older value than the child had finished
    int corrupt = 0;   // did not load at all
};

inline KillFigures RunSaveKills(const std::filesystem::path& dir, int kills, std::uint32_t seed) {
    const game::ModelForm forms[] = {game::ModelForm::Binary, game::ModelForm::Xml, game::ModelForm::Base64,
                                     game::ModelForm::RijndaelManaged};
    const std::string key(32, 'k');
    std::int64_t next[4] = {1, 1, 1, 1};
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayUs(0, 8000);
    KillFigures figures;
    for (int trial = 0; trial < kills; ++trial) {
        const int which = trial % 4;
        const game::ModelCodec codec(forms[which], key);
        const std::filesystem::path file = dir / ("kill-" + std::to_string(which) + ".save");
        int pipeFds[2];
        if (::pipe(pipeFds) != 0) return figures;
        const std::int64_t first = next[which];
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipeFds[0]);
            game::MoneyAndScoreModel model;
            for (std::int64_t value = first;; ++value) {
                model.Money = value;
                model.CreativeViolenceHighScore = -value;
                engine::WriteFileAtomically(file, codec.Encode(model));
                if (::write(pipeFds[1], &value, sizeof value) != sizeof value) ::_exit(1);
            }
        }
        ::close(pipeFds[1]);
        ::usleep(static_cast<useconds_t>(delayUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        std::optional<std::int64_t> finished;
        std::int64_t value = 0;
        while (::read(pipeFds[0], &value, sizeof value) == sizeof value) finished = value;
        ::close(pipeFds[0]);
        ++figures.kills;
        // Before the child finished its first write the file may hold the previous trial's value.
        const std::int64_t oldest = finished.value_or(first - 1);
        const std::int64_t newest = finished ? *finished + 1 : first;
        const std::optional<std::string> bytes = engine::ReadFile(file);
        if (!bytes && oldest == 0) {
            ++figures.survived;  // killed before the very first save: nothing to lose
            continue;
        }
        try {
            const auto loaded = codec.Decode<game::MoneyAndScoreModel>(bytes.value_or(std::string()));
            const bool whole = loaded.CreativeViolenceHighScore == -loaded.Money;
            if (whole && loaded.Money >= oldest && loaded.Money <= newest) {
                ++figures.survived;
            } else {
                ++figures.lost;
            }
            next[which] = loaded.Money + 1;
        } catch (const std::exception&) {
            ++figures.corrupt;
        }
    }
    return figures;
}

}  // namespace persistence_test
