/*
 * Makes images and lettering on demand and keeps them in the cache slots of the pictures, masks
 * and texts themselves. Each entry bears the generation it was made in, so invalidate() needs only
 * to raise the number: find() then passes over older entries, and store() replaces them when they
 * are next wanted. loadAhead() fills the slots of live pictures in one go, decoding on several
 * threads, while imageOf() decodes a picture still lacking on the calling thread.
 */
#include "platform/sdl/image_store.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <future>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/services.h"
#include "platform/sdl/masked_image.h"

namespace platform {
namespace {

using engine::Picture;
using engine::PictureRef;
using CacheSlot = std::unique_ptr<engine::RenderCache>;
/// By the name of the picture.
using MaskedImages = std::map<std::string, MaskedImage>;

constexpr unsigned kMostDecoders = 8;

template <class Content>
struct Cached final : engine::RenderCache {
    Cached(int madeIn, Content made) : generation(madeIn), content(std::move(made)) {}

    int generation;
    Content content;
};

/// Null if the slot is empty or stale.
template <class Content>
Content* find(const CacheSlot& slot, int generation) {
    // The cast is unchecked, so a slot must hold one type throughout: Image for a picture,
    // MaskedImages for a mask, Lettering for a text.
    auto* cached = static_cast<Cached<Content>*>(slot.get());
    return cached != nullptr && cached->generation == generation ? &cached->content : nullptr;
}

template <class Content>
Content& store(CacheSlot& slot, int generation, Content content) {
    // Whatever the slot held is destroyed here, and references to it end with it.
    slot = std::make_unique<Cached<Content>>(generation, std::move(content));
    return *find<Content>(slot, generation);
}

std::optional<Bitmap> decode(const Picture& picture, int density) {
    return Bitmap::load(engine::assets().pathOf(picture.name), density);
}

double areaOf(const PictureRef& picture) {
    return picture->size.width * picture->size.height;
}

}  // namespace

ImageStore::ImageStore(SDL_Renderer& renderer) : renderer_(renderer) {
    IMG_Init(IMG_INIT_PNG);  // or the decoding threads would race to
    invalidate();
}

void ImageStore::setDensity(int density) {
    if (std::exchange(density_, density) != density) invalidate();
}

void ImageStore::invalidate() {
    static int generations = 0;  // shared, so that no store takes another's images for its own
    generation_ = ++generations;
    // Without this, loadAhead() would return early until another picture is opened, though the
    // images are all stale.
    picturesSeen_.reset();
}

void ImageStore::loadAhead() {
    const int opened = engine::assets().picturesOpened();
    if (std::exchange(picturesSeen_, opened) == opened) return;

    std::vector<PictureRef> wanted = engine::assets().livePictures();
    std::erase_if(wanted, [this](const PictureRef& picture) {
        // A picture that failed to decode has an empty image in its slot, so it is not tried again
        // within the generation.
        return areaOf(picture) == 0 || find<Image>(picture->cache, generation_) != nullptr;
    });
    std::ranges::sort(wanted, std::greater(), areaOf);  // so that the decoders finish together
    loadTogether(wanted);
}

// Other threads decode; this one, which alone may use the renderer, uploads each result as soon as it is
// done, so that few decoded bitmaps wait beside the textures already made of them.
void ImageStore::loadTogether(std::span<const PictureRef> pictures) {
    std::vector<std::packaged_task<std::optional<Bitmap>()>> jobs;
    std::vector<std::future<std::optional<Bitmap>>> results;
    for (const PictureRef& picture : pictures) {
        // The job refers to the caller's list, which must outlast it; the threads are joined
        // before this method returns.
        jobs.emplace_back([&picture, this] { return decode(*picture, density_); });
        results.push_back(jobs.back().get_future());
    }
    std::mutex finishing;
    std::condition_variable finishedOne;
    std::vector<std::size_t> finished;
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // Taking the next number is atomic, so no job runs twice. With 3 jobs, numbers 0 to 2 are
        // handed out and a thread that draws 3 or more stops.
        for (std::size_t job = next++; job < jobs.size(); job = next++) {
            jobs[job]();
            const std::scoped_lock hold(finishing);
            finished.push_back(job);
            finishedOne.notify_one();
        }
        SDL_TLSCleanup();  // SDL frees the error texts of only the threads that it started
    };
    // The hardware count may be 0 if unknown, which becomes 1; 16 becomes 8.
    const std::size_t cores = std::clamp(std::thread::hardware_concurrency(), 1U, kMostDecoders);
    // Declared after all that the threads use, so that it is destroyed first and joins them while
    // the jobs, the mutex and the list still exist.
    std::vector<std::jthread> decoders(std::min(cores, jobs.size()));
    for (std::jthread& decoder : decoders) decoder = std::jthread(work);
    for (std::size_t kept = 0; kept < jobs.size();) {
        std::unique_lock hold(finishing);
        finishedOne.wait(hold, [&] { return !finished.empty(); });
        // The whole batch is taken under the lock and uploaded without it, so that decoders can
        // report meanwhile.
        const std::vector<std::size_t> done = std::exchange(finished, {});
        hold.unlock();
        // An exception thrown while decoding comes out of get(), on this thread.
        for (const std::size_t job : done) keep(*pictures[job], results[job].get());
        kept += done.size();
    }
}

const Image& ImageStore::keep(const Picture& picture, const std::optional<Bitmap>& bitmap) {
    if (!bitmap) engine::assets().reportFault(picture.name, "damaged");
    // A failure is stored too, as an image that shows nothing, so that it is reported once in a
    // generation and not at every draw.
    return store(picture.cache, generation_, bitmap ? Image::upload(renderer_, *bitmap) : Image{});
}

const Image& ImageStore::imageOf(const Picture& picture) {
    if (const auto* image = find<Image>(picture.cache, generation_)) return *image;
    return keep(picture, decode(picture, density_));
}

const Image& ImageStore::imageOf(const Picture& picture, const engine::Affine& toScreen,
                                 const engine::Stencil& stencil) {
    static const Image kNothing;
    const engine::Mask& mask = *stencil.mask;
    const auto screenToMask = stencil.maskToScreen.inverse();
    // A transform that cannot be inverted gives no way from the screen back to the mask, so
    // nothing is drawn.
    if (!screenToMask || (mask.isBlank() && !stencil.inverted)) return kNothing;

    auto* images = find<MaskedImages>(mask.cache, generation_);
    if (images == nullptr) images = &store(mask.cache, generation_, MaskedImages{});
    // Asked first because the arguments of try_emplace() would be worked out, and the picture
    // decoded, even if the name were there.
    if (!images->contains(picture.name)) {
        images->try_emplace(picture.name, renderer_, decode(picture, density_).value_or(Bitmap{}));
    }
    // The product applies toScreen first and then goes from the screen to the mask. It is passed
    // on at every call, also for an image already kept.
    return images->at(picture.name).refresh(mask, *screenToMask * toScreen, stencil.inverted);
}

const Lettering& ImageStore::letteringOf(const engine::Text& text) {
    if (const auto* lettering = find<Lettering>(text.cache, generation_)) return *lettering;
    engine::Assets& assets = engine::assets();
    std::optional<Lettering> lettering;
    // A font that the assets lack gives empty lettering without a report; one that is there but
    // cannot be set is reported. Either result is cached.
    if (assets.has(text.style.font)) {
        lettering = Lettering::set(renderer_, text, assets.pathOf(text.style.font), density_);
        if (!lettering) assets.reportFault(text.style.font, "damaged");
    }
    return store(text.cache, generation_, std::move(lettering).value_or(Lettering{}));
}

}  // namespace platform
