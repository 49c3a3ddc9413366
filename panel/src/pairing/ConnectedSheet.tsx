// Says that an app is paired, and which AIs it has.
import { LogoTile } from "../ui/tiles.tsx";
import { AppFigure } from "./AppFigure.tsx";
import { type AiChoice, type AskingApp, nameOf } from "./request.ts";
import { SheetFrame } from "./SheetFrame.tsx";
import "./ConnectedSheet.css";

interface Props {
  app?: AskingApp | null;
  ais?: readonly AiChoice[];
  sheet?: boolean;
  onBack: () => void;
  onStay: () => void;
}

export function ConnectedSheet({ app, ais = [], sheet, onBack, onStay }: Props) {
  const name = nameOf(app, "Your app");
  return (
    <SheetFrame
      sheet={sheet}
      art={<AppFigure app={app} state="done" />}
      title={`${name} is connected`}
      note="It runs on this computer while it’s awake."
      foot={
        <>
          <button type="button" class="fr-go" onClick={() => onBack()}>
            <span class="ask-one-line">{`Back to ${name}`}</span>
          </button>
          <button type="button" class="fr-alt is-quiet" onClick={() => onStay()}>
            Done
          </button>
        </>
      }
    >
      {ais.length > 0 && (
        <ul class="fr-rows ask-rows" aria-label="Your AIs">
          {ais.map((ai) => (
            <li key={ai.id} class="fr-row">
              <LogoTile id={ai.id} name={ai.name} />
              <span class="fr-row-main" translate={false}>
                {ai.name}
              </span>
              {ai.detail && <span class="ask-detail ask-one-line">{ai.detail}</span>}
            </li>
          ))}
        </ul>
      )}
    </SheetFrame>
  );
}
