// The benchmark's 60 turning, moving cards drawn by the engine through its SDL backend: the
// same picture as bench_bare_sdl, so the two CPU figures compare the engine with bare SDL.
//     bench_sprites PICTURE SECONDS      (PICTURE relative to the asset folder)
#include "CardMotion.hpp"

#include "engine/Scene.hpp"
#include "engine/SpriteRenderer.hpp"
#include "sdl/SdlGame.hpp"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

namespace {

constexpr float kPixelsPerUnit = 100.0f; // orthographic size 4.8 on a 960-pixel screen

// Puts its card where the shared motion says, every frame.
class Spinner : public platform::Behaviour {
public:
    explicit Spinner(int index) : index_(index) {}
    void onSceneStart() override { startSequence(spin()); }

private:
    platform::Sequence spin() {
        for (;;) {
            const bench::CardPose p = bench::cardPose(index_, scene().clock().now());
            object().setPosition({(p.x - bench::kScreenW / 2) / kPixelsPerUnit,
                                  (bench::kScreenH / 2 - p.y) / kPixelsPerUnit, 0.0f});
            object().setLocalEulerAngles({0.0f, p.degreesY, 0.0f});
            co_await platform::wait(0.0);
        }
    }
    int index_;
};

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_sprites PICTURE SECONDS\n");
        return 2;
    }
    const std::string picture = argv[1];
    platform::sdl::SdlGameOptions options;
    options.video.window = {static_cast<int>(bench::kScreenW), static_cast<int>(bench::kScreenH)};
    options.assetDir = ZARVO_ASSET_DIR;
    options.dataDir = std::filesystem::temp_directory_path();
    options.seconds = std::atof(argv[2]);
    options.timing = true;
    try {
        platform::sdl::SdlGame game(options);
        game.engine().sceneManager().registerScene("Bench", [&picture](platform::Scene& scene) {
            auto& camera = scene.createObject("Main Camera");
            auto& c = camera.addComponent<platform::Camera>();
            c.orthographicSize = bench::kScreenH / 2 / kPixelsPerUnit;
            camera.setPosition({0.0f, 0.0f, -10.0f});
            scene.setMainCamera(&c);
            for (int i = 0; i < bench::kCards; ++i) {
                auto& card = scene.createObject("Card");
                card.setLocalScale({bench::kCardW / 240.0f, bench::kCardH / 336.0f, 1.0f});
                card.addComponent<platform::SpriteRenderer>().sprite =
                    &scene.assets().sprite(picture);
                card.addComponent<Spinner>(i);
            }
        });
        game.engine().sceneManager().loadNow("Bench");
        game.run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_sprites: %s\n", e.what());
        return 2;
    }
    return 0;
}
