#pragma once

// How a backdrop or card-back item is locked; only `none` and `video_lock` occur here.
enum class LOCK_TYPE : int { none = 0, rate_lock = 1, invite_lock = 2, video_lock = 3 };
