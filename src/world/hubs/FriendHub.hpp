#pragma once

#include "world/hubs/HubDeclarations.hpp"

namespace solvarin {

/// The events of friends and enemies. Part of `Game().Hub()`.
class FriendHub {
public:
    // clang-format off
    HUB_EVENT(AddSub_UpdateListFriends, RemoveSub_UpdateListFriends, CallSub_UpdateListFriends, (const MyFriendPB&))
    HUB_EVENT(AddSub_UpdateListFriendsRequest, RemoveSub_UpdateListFriendsRequest, CallSub_UpdateListFriendsRequest,
              (const ListCharacterPB&))
    HUB_EVENT(AddSub_AddFriend, RemoveSub_AddFriend, CallSub_AddFriend, (const InfoCharacterPB&))
    HUB_EVENT(AddSub_RemoveFriend, RemoveSub_RemoveFriend, CallSub_RemoveFriend, (std::int64_t playerId))
    HUB_EVENT(AddSub_UpdateListPker, RemoveSub_UpdateListPker, CallSub_UpdateListPker, (const ListCharacterPB&))
    // clang-format on
};

} // namespace solvarin
