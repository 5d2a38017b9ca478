/*
 * Starts the game and fits level layers in below a top banner. Launching opens a view if there is
 * none, records the screen size and then shows the first scene. `viewScale` asks again every
 * second, because a banner may turn up after the level has opened.
 */
#include "app/application_frame.h"

#include "app/ad_sponsor.h"
#include "app/first_scene.h"
#include "app/music.h"
#include "app/quorvel.h"
#include "app/shared_state.h"

namespace sudsworth {
namespace {

/// The share of the screen's height that the top banner covers. A height that cannot be true is no banner.
float bannerShare() {
    const auto height = static_cast<float>(Quorvel::getBannerHeight());
    // Both heights are in device pixels: 108 of 1080 gives 0.1. Until launch has stored the screen
    // height it is 0, which fails the second test, so nothing is divided by 0.
    return height > 0 && height < Device_Resosultion_Height ? height / Device_Resosultion_Height : 0;
}

}  // namespace

ContextAttributes ApplicationFrame::contextAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .multisampling = 0};
}

bool ApplicationFrame::onLaunched() {
    if (!director().hasView()) director().openView("Sudsworth");
    ResolutionSize = director().frameSize();
    Device_Resosultion_Height = static_cast<float>(ResolutionSize.height);
    director().setDesignSize(kDesignSize);

    analytics().initialise();
    // Without an answer the earlier value stays.
    UnistallSelect = AdSponsor::isOpenFromList().value_or(UnistallSelect);
    startMusic(kQuietMusic);
    director().replaceAll(createFirstScene());
    return true;
}

void ApplicationFrame::onEnterBackground() {
    director().stopAnimation();
}

void ApplicationFrame::onEnterForeground() {
    director().startAnimation();
}

void ApplicationFrame::GetBannerHeight(Node& node) {
    keepMusicAlive(kNormalMusic);
    // Any y scale but 1 means the node was squeezed before, so it is not squeezed twice. Without a
    // banner the scale stays 1 and the next call tries again.
    if (node.scale().y != 1) return;
    node.setAnchor({0.5, 0});
    node.setScale({node.scale().x, 1 - bannerShare()});
}

void viewScale(Node& node) {
    ApplicationFrame::GetBannerHeight(node);
    // The lambda holds a plain reference, which is valid because the node itself runs the action.
    node.run(forever(after(1s, [&node] { ApplicationFrame::GetBannerHeight(node); })));
}

}  // namespace sudsworth
