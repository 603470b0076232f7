// SceneAssets: the heavy immutable content of one scene, made by its preparation and freed after the switch.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/ui/Sprite.h"

namespace prowl {

/// Meshes, clips, sounds and pictures of one scene, shared and immutable. A scene's
/// preparation makes them (on a worker thread for an asynchronous load); the scene manager
/// holds them while the scene is active, its build and the templates it instantiates read
/// them, and they go after the next switch unless an object that outlives the scene still
/// holds a piece. Nothing heavy lives for the whole process.
///
/// Content asks `SceneAssets::Current()`: on the thread preparing a scene, the assets being
/// prepared; elsewhere (the main thread) the active scene's. A scene prepared while another
/// is active takes over the pieces of it that it asks for (a restart makes nothing again);
/// the rest go with the old scene. Lookups lock, makes do not: a worker may read the active
/// scene's assets while the main thread adds to them.
class SceneAssets {
public:
    /// `previous`: the assets of the scene active while these are prepared, or null.
    explicit SceneAssets(std::shared_ptr<const SceneAssets> previous = nullptr) : previous_(std::move(previous)) {}
    /// Lets go of the previous scene's assets (at the switch).
    void ForgetPrevious() { previous_.reset(); }

    /// The assets being prepared on this thread, else the current world's active scene's.
    static SceneAssets& Current();

    /// The asset of type T in `slot` (a kind, a skin number), made by `make()` on first use.
    /// The reference lives as long as these assets.
    template <typename T, typename Make>
    const T& GetOrMake(Make&& make, int slot = 0) {
        Key key{std::type_index(typeid(T)), slot};
        if (const void* found = Find(key)) return *static_cast<const T*>(found);
        std::shared_ptr<const void> piece = previous_ ? previous_->Shared(key) : nullptr;
        // Made outside the lock: making may ask for other assets of this bag.
        if (!piece) piece = std::make_shared<const T>(make());
        return *static_cast<const T*>(Keep(key, std::move(piece)));
    }
    template <typename T>
    bool Has(int slot = 0) const { return Find({std::type_index(typeid(T)), slot}) != nullptr; }
    size_t Count() const;

    /// Marks a mesh or picture for the renderer to upload while the loading screen still
    /// shows, so the scene's first frame does not wait for it.
    void Upload(std::shared_ptr<const Mesh> mesh) { if (mesh) meshes_.push_back(std::move(mesh)); }
    void Upload(SpriteHandle picture) { if (picture) pictures_.push_back(std::move(picture)); }
    const std::vector<std::shared_ptr<const Mesh>>& MeshesToUpload() const { return meshes_; }
    const std::vector<SpriteHandle>& PicturesToUpload() const { return pictures_; }

    /// While it lives, Current() on this thread answers with `preparing`.
    class PreparingScope {
    public:
        explicit PreparingScope(SceneAssets& preparing);
        ~PreparingScope();
        PreparingScope(const PreparingScope&) = delete;
        PreparingScope& operator=(const PreparingScope&) = delete;

    private:
        SceneAssets* previous_;
    };

private:
    using Key = std::pair<std::type_index, int>;
    const void* Find(const Key& key) const;
    std::shared_ptr<const void> Shared(const Key& key) const;
    /// Stores the piece unless one came first; returns the one kept.
    const void* Keep(const Key& key, std::shared_ptr<const void> piece);

    mutable std::mutex mutex_;
    std::map<Key, std::shared_ptr<const void>> assets_;
    std::shared_ptr<const SceneAssets> previous_;
    std::vector<std::shared_ptr<const Mesh>> meshes_;
    std::vector<SpriteHandle> pictures_;
};

}  // namespace prowl
