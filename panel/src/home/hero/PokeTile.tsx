// Drawn only in the gallery: the state tile that answers a poke; the mascot looks out, bounces, and after a few quick
// pokes spins.
import { useEffect, useRef, useState } from "preact/hooks";
import { classes } from "../../lib/classes.ts";
import { prefersReducedMotion } from "../../lib/motion.ts";
import { useLatest } from "../../lib/timers.ts";
import { type Expression, StateGlyph } from "../../ui/StateGlyph.tsx";
import { MascotGlyph } from "./MascotGlyph.tsx";
import { type Poke, poke } from "./pokeRules.ts";
import "./PokeTile.css";

const leaveMs = 480;

interface Props {
  kind: Expression;
  /** Set, the tile pokes itself once. */
  cheer?: boolean;
  onCheered?: () => void;
}

type Face = "rest" | "mascot" | "leaving";

export function PokeTile({ kind, cheer, onCheered }: Props) {
  const [face, setFace] = useState<Face>("rest");
  const [moving, setMoving] = useState<{ animation: Poke["animation"]; key: number }>({ animation: null, key: 0 });
  const [burst, setBurst] = useState(0);
  const last = useRef({ presses: [] as number[], spinUntil: 0 });
  const timers = useRef<ReturnType<typeof setTimeout>[]>([]);
  const latestCheered = useLatest(onCheered);

  useEffect(() => () => timers.current.forEach(clearTimeout), []);

  function press() {
    const now = Date.now();
    const next = poke({ ...last.current, resting: face === "rest" }, now, prefersReducedMotion());
    last.current = { presses: next.presses, spinUntil: next.spinUntil };
    if (next.animation) setMoving(({ key }) => ({ animation: next.animation, key: key + 1 }));
    setBurst((count) => count + 1);
    setFace("mascot");
    timers.current.forEach(clearTimeout);
    timers.current = [
      setTimeout(() => {
        setFace("leaving");
        setMoving(({ key }) => ({ animation: null, key }));
      }, next.returnAt - now),
      setTimeout(() => setFace("rest"), next.returnAt - now + leaveMs),
    ];
  }

  const latestPress = useLatest(press);
  useEffect(() => {
    if (!cheer) return;
    latestPress.current();
    latestCheered.current?.();
  }, [cheer, latestPress, latestCheered]);

  const { animation } = moving;
  return (
    <button type="button" class="kovi-tile" aria-label="Korvi" data-face={face} onClick={press}>
      <span
        key={moving.key}
        class="kovi-move"
        data-move={animation?.kind}
        style={
          animation
            ? {
                "--ms": `${animation.ms}ms`,
                "--jump": `${-(animation.kind === "spin" ? animation.jump : 0)}px`,
                "--turns": animation.kind === "spin" ? animation.spins : 0,
              }
            : undefined
        }
      >
        {face === "rest" ? (
          <StateGlyph kind={kind} size={40} />
        ) : (
          <span class={classes("kovi-slot", face === "leaving" && "is-leaving")}>
            <MascotGlyph />
          </span>
        )}
      </span>
      {face === "mascot" && burst > 0 && (
        <span key={burst} class="kovi-burst" aria-hidden="true">
          {[0, 1, 2, 3].map((glint) => (
            <i key={glint} style={{ "--g": glint }} />
          ))}
        </span>
      )}
    </button>
  );
}
