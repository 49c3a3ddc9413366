// The six digits from the e-mail.
import { useEffect, useRef, useState } from "preact/hooks";
import { classes } from "../lib/classes.ts";
import { isolated } from "../lib/words.ts";
import { Dialog } from "./Dialog.tsx";
import type { SignInBusy } from "./signInConversation.ts";
import "./CodeScreen.css";

const length = 6;
const spread = (digits: string) => Array.from({ length }, (_, index) => digits[index] ?? "");

interface Props {
  email: string;
  busy: SignInBusy;
  error: string | null;
  onCode(code: string): void;
  onResend(): void;
  onBack(): void;
}

export function CodeScreen({ email, busy, error, onCode, onResend, onBack }: Props) {
  const [digits, setDigits] = useState(spread(""));
  const fields = useRef<HTMLFieldSetElement>(null);
  const focus = (index: number) => {
    const field = fields.current?.querySelectorAll("input")[Math.min(index, length - 1)];
    field?.focus();
    field?.select();
  };
  useEffect(() => fields.current?.querySelector("input")?.focus(), []);

  const code = digits.join("");
  const send = (whole: string) => whole.length === length && !busy && onCode(whole);

  function change(index: number, text: string) {
    const typed = text.replace(/\D/g, "");
    const many = typed.length > 1;
    const next = many ? spread(typed) : digits.map((digit, at) => (at === index ? typed : digit));
    setDigits(next);
    if (typed) focus(many ? typed.length : index + 1);
    if (many || typed !== digits[index]) send(next.join(""));
  }

  // The field's own length limit would cut a pasted sentence before its digits are found.
  function paste(index: number, event: ClipboardEvent) {
    const text = event.clipboardData?.getData("text") ?? "";
    event.preventDefault();
    if (/\d/.test(text)) change(index, text);
  }

  function resend() {
    setDigits(spread(""));
    focus(0);
    onResend();
  }

  return (
    <Dialog
      progress={0.5}
      title="Check your email"
      lede={`Enter the code we sent to ${isolated(email)}`}
      onBack={onBack}
      next={{
        label: "Verify",
        onClick: () => send(code),
        busy: busy === "code",
        disabled: !!busy || code.length < length,
      }}
    >
      <fieldset ref={fields} class={classes("dia-code", !!error && "is-wrong")}>
        {digits.map((digit, index) => (
          <input
            key={index}
            inputMode="numeric"
            autocomplete={index === 0 ? "one-time-code" : "off"}
            maxLength={length}
            aria-label={`Digit ${index + 1}`}
            value={digit}
            onInput={(event) => change(index, event.currentTarget.value)}
            onPaste={(event) => paste(index, event)}
            onKeyDown={({ key }) => key === "Backspace" && !digit && focus(index - 1)}
          />
        ))}
      </fieldset>
      {error && (
        <p class="fr-error" role="alert">
          {error}
        </p>
      )}
      <button type="button" class="btn btn-quiet dia-resend" disabled={!!busy} onClick={resend}>
        {busy === "email" && <span class="dia-spin" aria-hidden="true" />}
        Send a new code
      </button>
    </Dialog>
  );
}
