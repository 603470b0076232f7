// Predator skins: ten distinct looks laid over the fur only, the third one the model's own.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "content/art/Animals.h"
#include "content/art/Skins.h"

namespace prowl {
namespace {

using ColourKey = std::tuple<float, float, float>;

/// Each distinct colour of a model and how many faces wear it.
std::map<ColourKey, int> Palette(const ModelNode& model) {
    // The first corner's colour stands for the whole triangle, which relies on faces having one
    // colour throughout. Keys are exact floats, so two colours match only if they are computed
    // identically. Alpha is left out.
    std::map<ColourKey, int> faces;
    Mesh flat = FlattenModel(model);
    for (size_t i = 0; i < flat.indices.size(); i += 3) {
        Color c = flat.vertices[flat.indices[i]].color;
        ++faces[{c.r, c.g, c.b}];
    }
    return faces;
}

ColourKey Key(Color c) { return {c.r, c.g, c.b}; }

TEST(Skins, TenWithDistinctNamesAndColourSets) {
    auto skins = PredatorSkins();
    ASSERT_EQ(skins.size(), static_cast<size_t>(SkinCount));
    ASSERT_EQ(SkinCount, 10);
    ModelNode predator = BuildAnimal(AnimalKind::Predator);
    std::set<std::string_view> names;
    std::vector<std::map<ColourKey, int>> palettes;
    for (const Skin& skin : skins) {
        names.insert(skin.name);
        // The same predator is passed for each skin, so ApplySkin must leave it unchanged and
        // return a separate model. Palettes end up in the order of skins, which the messages below
        // use.
        palettes.push_back(Palette(ApplySkin(predator, skin)));
    }
    EXPECT_EQ(names.size(), 10u);
    for (size_t a = 0; a < palettes.size(); ++a)
        for (size_t b = a + 1; b < palettes.size(); ++b) {
            // Only the sets of colours are compared, not the face counts. Two skins that spread
            // the same colours differently would still count as alike.
            std::set<ColourKey> ka, kb;
            for (const auto& [k, n] : palettes[a]) ka.insert(k);
            for (const auto& [k, n] : palettes[b]) kb.insert(k);
            EXPECT_NE(ka, kb) << skins[a].name << " and " << skins[b].name << " look alike";
        }
}

class SkinLook : public ::testing::TestWithParam<int> {};

TEST_P(SkinLook, RecoloursFurOnlyAndShowsItsPattern) {
    const Skin& skin = PredatorSkins()[static_cast<size_t>(GetParam())];
    ModelNode predator = BuildAnimal(AnimalKind::Predator);
    ModelNode skinned = ApplySkin(predator, skin);
    EXPECT_EQ(skinned.TriangleCount(), predator.TriangleCount());
    EXPECT_NE(skinned.Find("Body/Neck/Head/Jaw"), nullptr) << "same parts";

    auto before = Palette(predator), after = Palette(skinned);
    const Skin& original = PredatorSkins()[ModelSkin];
    // These are the colours a skin may paint: its three own ones and a blend 45% of the way from
    // base to secondary. The keys are exact, so the blend factor must equal the one ApplySkin
    // uses; change both together.
    std::set<ColourKey> allowed{Key(skin.base), Key(skin.secondary), Key(skin.belly),
                                Key(Lerp(skin.base, skin.secondary, 0.45f))};
    int fur = 0, marked = 0;
    for (const auto& [colour, faces] : after) {
        bool skinColour = allowed.count(colour) > 0;
        // A detail is a colour the unskinned model already has, other than its fur base and belly.
        // Anything that is neither a skin colour nor a detail fails as stray.
        bool detail = before.count(colour) > 0 && colour != Key(original.base) && colour != Key(original.belly);
        EXPECT_TRUE(skinColour || detail) << "stray colour on " << skin.name;
        // Fur counts base, secondary and blended faces but not the belly. Marked counts pure
        // secondary only, so blended faces enlarge the total without counting as markings.
        if (skinColour && colour != Key(skin.belly)) fur += faces;
        if (colour == Key(skin.secondary)) marked += faces;
    }
    for (const auto& [colour, faces] : before) {
        if (colour != Key(original.base) && colour != Key(original.belly)) {
            // If the colour is gone, operator[] adds it with a count of 0, and the comparison
            // fails as it should.
            EXPECT_EQ(after[colour], faces) << "eyes and nose keep their colour";
        }
    }
    if (skin.pattern == SkinPattern::Solid) {
        EXPECT_EQ(marked, 0);
    } else {
        // With 400 fur faces, the markings must cover from 21 to 299 of them.
        EXPECT_GT(marked, fur / 20) << skin.name << " shows its markings";
        EXPECT_LT(marked, fur * 3 / 4) << skin.name << " keeps its base colour";
    }
}
// Skin names become test names, so they must be unique and made of characters gtest accepts there.
// Range leaves out its end, giving indices 0 to SkinCount - 1.
INSTANTIATE_TEST_SUITE_P(All, SkinLook, ::testing::Range(0, SkinCount),
                         [](const auto& p) { return std::string(PredatorSkins()[static_cast<size_t>(p.param)].name); });

TEST(Skins, ThirdSkinIsTheModelsOwnLook) {
    ModelNode predator = BuildAnimal(AnimalKind::Predator);
    // Comparing the maps includes the face counts, so the same colours in other proportions would
    // fail.
    EXPECT_EQ(Palette(ApplySkin(predator, PredatorSkins()[ModelSkin])), Palette(predator));
}

}  // namespace
}  // namespace prowl
