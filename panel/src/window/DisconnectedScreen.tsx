// What a machine shows right after it was disconnected.
import { StateGlyph } from "../ui/StateGlyph.tsx";
import "./DisconnectedScreen.css";

interface Props {
  onSignIn?: () => void;
  onDone: () => void;
  onQuit?: () => void;
}

export function DisconnectedScreen({ onSignIn, onDone, onQuit }: Props) {
  const leave = () => {
    onDone();
    onSignIn?.();
  };
  return (
    <section class="gone">
      <div class="gone-words">
        <StateGlyph kind="gone" size={96} />
        <h1 class="fr-title">This computer is disconnected</h1>
        <p class="fr-lede">Apps you paired use their own plan now. Pair again from any app, any time.</p>
      </div>
      <div class="fr-foot">
        <button type="button" class="fr-go" onClick={leave}>
          {onSignIn ? "Log back in" : "Done"}
        </button>
        {onQuit && (
          <button type="button" class="fr-alt is-quiet" onClick={onQuit}>
            Quit Korvi
          </button>
        )}
      </div>
    </section>
  );
}
