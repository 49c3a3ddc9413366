import type { ComponentChildren } from "preact";
import { useState } from "preact/hooks";
import { ChatsView, type ChatsViewProps } from "../../src/chats/ChatsView.tsx";
import type { Chat } from "../../src/lib/chats.ts";
import type { Stories } from "../stories.ts";
import { manyChats, sampleApps, sampleCarryAis, sampleChats, samplePreview } from "./chatSamples.ts";

/** The view as a page of the main window holds it, inside the scrolling body. */
export function ChatsScreen({ children }: { children: ComponentChildren }) {
  return (
    <div class="app" data-clean-ui>
      <div class="body">
        <div class="screens">
          <div class="screen">{children}</div>
        </div>
      </div>
    </div>
  );
}

const appOf = (chat: Chat) =>
  sampleApps.find(({ bundle }) => chat.places?.some((place) => place.until === null && place.bundle === bundle));

/** Reads the full list the first time it is asked for. */
function View({ older = sampleChats, ...props }: Partial<ChatsViewProps> & { older?: Chat[] }) {
  const [full, setFull] = useState<Chat[] | null>(null);
  return (
    <ChatsScreen>
      <ChatsView
        chats={sampleChats}
        older={full}
        onReadOlder={() => setTimeout(() => setFull(older), 300)}
        onPreview={() => Promise.resolve(samplePreview)}
        onContinue={() => new Promise((done) => setTimeout(() => done(null), 800))}
        onOpen={() => {}}
        carryAis={sampleCarryAis}
        carryApps={sampleApps}
        appOf={appOf}
        faceOf={(chat) => sampleApps.find(({ name }) => name === chat.from)}
        {...props}
      />
    </ChatsScreen>
  );
}

export default {
  "plain tiles": () => <View title="Chats" />,
  "plain tree": () => <View title="Chats" tree unfold />,
  "rows folders": () => <View rows whole chats={sampleChats} />,
  "rows in a folder": () => <View rows whole openAt="/home/ada/src/ledger" />,
  "rows recent": () => <View rows chatAt={null} />,
  lane: () => <View lane whole />,
  "lane today": () => <View lane chats={sampleChats.slice(0, 3)} whole={false} onReadOlder={undefined} />,
  paging: () => <View rows whole chats={manyChats} openAt="/home/ada/src/app-1" />,
  "lane paging": () => <View lane whole chats={manyChats} />,
  empty: () => <View chats={[]} />,
  "empty lane": () => <View lane chats={[]} who="Cursor" />,
  reading: () => <View chats={null} />,
  history: () => <View history whole onShowFile={() => {}} />,
} satisfies Stories;
