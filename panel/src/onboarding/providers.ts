// The web sign-in providers, and those of them that the service offers.
import apple from "@lobehub/icons-static-svg/icons/apple.svg?raw";
import github from "@lobehub/icons-static-svg/icons/github.svg?raw";
import google from "@lobehub/icons-static-svg/icons/google.svg?raw";
import microsoft from "@lobehub/icons-static-svg/icons/microsoft.svg?raw";

export const providers = [
  { id: "google", label: "Google", large: true, drawing: google },
  { id: "apple", label: "Apple", large: true, drawing: apple },
  { id: "github", label: "GitHub", large: false, drawing: github },
  { id: "microsoft", label: "Microsoft", large: false, drawing: microsoft },
] as const;

export type Provider = (typeof providers)[number];

export const offeredProviders: readonly Provider["id"][] = ["google", "github"];
