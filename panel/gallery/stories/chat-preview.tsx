import { useEffect } from "preact/hooks";
import { ChatsView, type ChatsViewProps } from "../../src/chats/ChatsView.tsx";
import type { Stories } from "../stories.ts";
import { sampleApps, sampleCarryAis, sampleChats, samplePreview } from "./chatSamples.ts";
import { ChatsScreen } from "./chats.tsx";

const [claude, codex, , web] = sampleChats;

function Open(props: Partial<ChatsViewProps> & { at: string }) {
  return (
    <ChatsScreen>
      <ChatsView
        chats={sampleChats}
        whole
        chatAt={props.at}
        onPreview={() => Promise.resolve(samplePreview)}
        onContinue={() => Promise.resolve("Cursor")}
        onOpen={() => {}}
        carryAis={sampleCarryAis}
        carryApps={sampleApps}
        {...props}
      />
    </ChatsScreen>
  );
}

/** Opens the continue sheet once the chat is drawn. */
function Choosing(props: Partial<ChatsViewProps> & { at: string }) {
  useEffect(() => {
    const timer = setTimeout(() => document.querySelector<HTMLButtonElement>(".cp-continue")?.click(), 200);
    return () => clearTimeout(timer);
  }, []);
  return <Open lane {...props} />;
}

const key = (chat: (typeof sampleChats)[number] | undefined) => (chat ? `${chat.runtime}:${chat.id}` : "");

export default {
  peek: () => <Open at={key(claude)} />,
  "peek of a web chat": () => <Open at={key(web)} />,
  lane: () => <Open lane at={key(claude)} />,
  "lane codex": () => <Open lane at={key(codex)} />,
  "continue choices": () => <Choosing at={key(claude)} />,
  "continue choices from codex": () => (
    <Choosing at={key(codex)} carryAis={[...sampleCarryAis, { id: "devin", name: "Devin" }]} />
  ),
  reading: () => <Open at={key(claude)} onPreview={() => new Promise(() => {})} />,
  failed: () => <Open lane at={key(codex)} onPreview={() => Promise.reject(new Error("That isn't a conversation."))} />,
  "nothing said": () => <Open at={key(codex)} onPreview={() => Promise.resolve({ turns: [], earlier: false })} />,
} satisfies Stories;
