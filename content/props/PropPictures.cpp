#include "content/props/PropPictures.h"

#include <limits>

#include "content/props/PropCatalogue.h"
#include "engine_api/Engine.h"
#include "engine_api/Picture.h"

namespace content {

namespace {

constexpr const char* kCacheTemplate = "PropPictureCache";
constexpr int kPictureSize = 96;

eng::Ref<PropPictureCache> Cache(eng::Engine& e) {
    if (eng::SceneObject t = e.FindTemplate(kCacheTemplate)) return t.GetComponent<PropPictureCache>();
    return e.CreateTemplate(kCacheTemplate).AddComponent<PropPictureCache>();
}

}  // namespace

eng::Quaternion SecondPanelTurn(int number, int limit) {
    return limit > 0 && number != 1 && number < 41 ? eng::Quaternion::Euler(-90, 0, 0)
                                                   : eng::Quaternion::Identity();
}

eng::Texture PropPicture(eng::Engine& e, const std::string& templateName, eng::Quaternion turn) {
    eng::Ref<PropPictureCache> cache = Cache(e);
    if (!cache) return nullptr;
    auto it = cache->pictures.find(templateName);
    if (it != cache->pictures.end()) return it->second;
    eng::PictureView view;
    view.size = kPictureSize;
    view.turn = turn;
    eng::Texture picture = eng::RenderPicture(e.FindTemplate(templateName), view);
    cache->pictures[templateName] = picture;
    return picture;
}

int DrawAllPropPictures(eng::Engine& e) {
    return DrawPropPictures(e, std::numeric_limits<int>::max());
}

int DrawPropPictures(eng::Engine& e, int most) {
    eng::Ref<PropPictureCache> cache = Cache(e);
    int drawn = 0;
    for (int panel = 0; panel < 2; ++panel)
        for (const PropEntry& entry : panel == 0 ? FirstPanelProps() : SecondPanelProps()) {
            if (drawn >= most) return drawn;
            if (cache && cache->pictures.count(entry.templateName)) continue;
            PropPicture(
                e, entry.templateName,
                panel == 0 ? eng::Quaternion::Identity() : SecondPanelTurn(entry.number, entry.limit));
            ++drawn;
        }
    return drawn;
}

int MissingPropPictures(eng::Engine& e) {
    eng::Ref<PropPictureCache> cache = Cache(e);
    int missing = 0;
    for (int panel = 0; panel < 2; ++panel)
        for (const PropEntry& entry : panel == 0 ? FirstPanelProps() : SecondPanelProps())
            missing += !(cache && cache->pictures.count(entry.templateName));
    return missing;
}

}  // namespace content
