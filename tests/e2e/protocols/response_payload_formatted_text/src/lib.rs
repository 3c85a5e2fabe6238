//! A chat whose formatted text flows out only, in responses and subscription data; the same
//! payload in a request is refused (request_payload_formatted_text).

#[derive(KestrionAvroDecode)]
pub struct Message {
    pub author: String,
    #[kestrion_formatted_text]
    pub text: String,
}

#[derive(KestrionAvroDecode)]
pub struct Room {
    #[kestrion_endpoint_schema(Chat)]
    pub chat: KestrionEndpoint,
}

#[derive(KestrionAvroDecode)]
pub enum Chat {
    #[kestrion_request]
    #[kestrion_next_response(Posted)]
    Fetch(u32),
    #[kestrion_response]
    Posted(Message),
    #[kestrion_subscription_request]
    Follow(u32),
    #[kestrion_subscription_data]
    Update(Message),
}
