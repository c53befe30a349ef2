#include "game/platform/MobileAdManager.h"

#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "game/core/ETimer.h"
#include "game/core/OVDebug.h"
#include "game/numbers/Saturating.h"
#include "game/platform/IHostActivity.h"
#include "game/platform/MainThreadQueue.h"
#include "game/player/PlayerInfoModel.h"

namespace Com::Orvane::Core {

namespace {
// Where the world keeps its one manager.
struct MobileAdManagerSlot
{
    engine::Ref<MobileAdManager> instance;
};
} // namespace

MobileAdManager::MobileAdManager() : m_mainThread(std::make_shared<MainThreadQueue>()) {}

MobileAdManager::~MobileAdManager() = default;

MobileAdManager* MobileAdManager::Instance()
{
    engine::World* world = engine::World::CurrentOrNull();
    auto* slot = world ? world->Find<MobileAdManagerSlot>() : nullptr;
    return slot ? slot->instance.Get() : nullptr;
}

void MobileAdManager::Awake()
{
    auto& slot = engine::World::Current().Get<MobileAdManagerSlot>();
    if (MobileAdManager* first = slot.instance.Get(); first && first != this)
    {
        engine::GameObject::Destroy(this);
        return;
    }
    slot.instance = this;
    // Kept across scene loads; only whole trees survive a load, so the root is marked.
    engine::GameObject* root = &GetGameObject();
    while (root->Parent())
    {
        root = root->Parent();
    }
    root->SetDontDestroyOnLoad(true);
    m_mainThreadId = std::this_thread::get_id();
    m_MainActivityClass = IHostActivity::Current();
}

void MobileAdManager::Update()
{
    m_mainThread->Drain();
}

void MobileAdManager::OnDestroy()
{
    CancelCloseLoading();
    m_ShowRewardHandle = nullptr;
}

bool MobileAdManager::IsRewardAvailable()
{
    return m_MainActivityClass && m_MainActivityClass->IsRewardAvailable();
}

void MobileAdManager::ShowBanner()
{
    if (m_MainActivityClass)
    {
        m_MainActivityClass->ShowBannerAd();
    }
}

void MobileAdManager::HideBanner()
{
    if (m_MainActivityClass)
    {
        m_MainActivityClass->HideBannerAd();
    }
}

void MobileAdManager::HandOff::operator()(std::function<void()> task) const
{
    if (std::this_thread::get_id() == mainId)
    {
        task();
    }
    else
    {
        queue->Post(std::move(task));
    }
}

void MobileAdManager::ShowInterstitialAd(std::function<void(bool)> handler)
{
    if (!m_MainActivityClass)
    {
        return;
    }
    std::weak_ptr<IHostActivity> activity = m_MainActivityClass;
    engine::Ref<MobileAdManager> self(this);
    // The flag is read when the activity runs the callback, on its thread: the value set for this ad.
    m_MainActivityClass->ShowInterstitialAd([activity, self, handler, toMain = ToMainThread()] {
        auto host = activity.lock();
        bool flag = host && host->mIsInterstitial.load();
        toMain([self, handler, flag] {
            if (self && handler)
            {
                handler(flag);
            }
        });
    });
}

void MobileAdManager::ShowRewardAd(std::function<void(bool)> handler)
{
    // One request waits for its video at a time: an earlier one still waiting is given up now, so its
    // handler hears false and the newer request keeps a full wait of its own.
    if (IsWaitingForVideo())
    {
        CloseLoading();
    }
    m_ShowRewardHandle = handler;
    int request = ++m_rewardRequest;
    engine::Ref<MobileAdManager> self(this);
    // Scheduled before the call: an activity may answer during it.
    m_closeLoading = ETimer::Invoke(
        [self] {
            if (MobileAdManager* m = self.Get())
            {
                // The slot goes back to the pool after this run; it is no longer ours to cancel.
                m->m_closeLoading.Reset();
                m->CloseLoading();
            }
        },
        CloseLoadingDelay);
    if (!m_MainActivityClass)
    {
        return;
    }
    std::weak_ptr<IHostActivity> activity = m_MainActivityClass;
    m_MainActivityClass->ShowRewardAd(
        [activity, self, request, handler, toMain = ToMainThread()] {
            auto host = activity.lock();
            bool flag = host && host->mIsRewardAvailable.load();
            toMain([self, request, handler, flag] {
                if (MobileAdManager* m = self.Get())
                {
                    m->RewardEarned(request, handler, flag);
                }
            });
        },
        [self, request, toMain = ToMainThread()] {
            toMain([self, request] {
                if (MobileAdManager* m = self.Get())
                {
                    m->VideoShown(request);
                }
            });
        });
}

void MobileAdManager::RewardEarned(int request, const std::function<void(bool)>& handler, bool flag)
{
    OVDebug::Log("激励奖励获取成功");
    if (flag)
    {
        // The daily task counts paid videos; this is the one place every paid video passes.
        auto& player = Scripts::Module::Player::PlayerInfoModel::Instance();
        player.SetWatchedADNum(Utils::SaturatingAdd(player.WatchedADNum(), 1));
    }
    if (request == m_rewardRequest)
    {
        // The request has its answer: neither the give-up nor a later CloseLoading may say false after it.
        CancelCloseLoading();
        m_ShowRewardHandle = nullptr;
    }
    if (handler)
    {
        handler(flag);
    }
}

void MobileAdManager::VideoShown(int request)
{
    OVDebug::Log("激励广告展示成功");
    if (request == m_rewardRequest)
    {
        CancelCloseLoading();
    }
}

void MobileAdManager::CloseLoading()
{
    OVDebug::Log("未成功显示广告，关闭广告请求");
    CancelCloseLoading();
    // Forgotten before the call: the handler may start a new request, which must keep its own.
    auto handler = std::move(m_ShowRewardHandle);
    m_ShowRewardHandle = nullptr;
    if (handler)
    {
        handler(false);
    }
}

bool MobileAdManager::IsWaitingForVideo() const
{
    return static_cast<bool>(m_closeLoading);
}

void MobileAdManager::CancelCloseLoading()
{
    if (ETimerStatus* status = m_closeLoading.Get())
    {
        m_closeLoading.Reset();
        status->Cancel(true);
    }
}

} // namespace Com::Orvane::Core
