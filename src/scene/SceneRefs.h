#pragma once

/// References the scene's builders hand each other, as a level editor's inspector would:
/// each part's builder fills what it makes and reads what it needs from the others.
struct SceneRefs {
};
