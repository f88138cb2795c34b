#include "solver/key_sequence.h"

#include "game/level_commands.h"
#include "game/moves.h"

namespace tumblo {

namespace {

// Counts the win messages and cancels the open dialog that follows one.
class WinCounter final : public NullHost {
  public:
    int wins = 0;

    void showMessage(const Message& message) override {
        wins += message.id == MessageId::won ? 1 : 0;
    }
};

// A stone's way from a still board to being picked up takes at most a
// Space, the cursor's walk across the grid and a Space.
constexpr int MaxKeysToPickUp = 2 + Columns + Rows;

bool isPickedUp(const GameState& state, const Push& push) {
    return state.Selected && state.CursorCol == push.col && state.CursorRow == push.row;
}

std::uint16_t nextKeyTowards(const GameState& state, const Push& push) {
    if (state.Selected) {
        return vk::Space; // put the last stone down first
    }
    if (state.CursorRow != push.row) {
        return state.CursorRow < push.row ? vk::Down : vk::Up;
    }
    if (state.CursorCol != push.col) {
        return state.CursorCol < push.col ? vk::Right : vk::Left;
    }
    return vk::Space;
}

// The whole sequence again from the opened level: the win must come with
// the last key and not before.
bool endsInWin(const TLevel& opened, const std::vector<std::uint16_t>& keys) {
    GameState state;
    startLevel(state, opened);
    WinCounter host;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        pressKey(state, host, keys[i]);
        if (host.wins != (i + 1 == keys.size() ? 1 : 0)) {
            return false;
        }
    }
    return !keys.empty();
}

} // namespace

std::optional<std::vector<std::uint16_t>> keysForPushes(const TLevel& opened,
                                                        const std::vector<Push>& pushes) {
    GameState state;
    startLevel(state, opened);
    WinCounter host;
    std::vector<std::uint16_t> keys;
    const auto press = [&](std::uint16_t key) {
        keys.push_back(key);
        pressKey(state, host, key);
    };
    for (const Push& push : pushes) {
        // The first key also settles the board as opened, so a Space given
        // before it may pick up a stone that then falls away; walking on
        // from the state the game is really in copes with that.
        for (int n = 0; !isPickedUp(state, push); ++n) {
            if (n == MaxKeysToPickUp) {
                return std::nullopt;
            }
            press(nextKeyTowards(state, push));
        }
        press(push.direction == Direction::left ? vk::Left : vk::Right);
    }
    if (pushes.empty()) {
        press(vk::Space); // the first key settles a level that clears itself
    }
    if (!endsInWin(opened, keys)) {
        return std::nullopt;
    }
    return keys;
}

} // namespace tumblo
