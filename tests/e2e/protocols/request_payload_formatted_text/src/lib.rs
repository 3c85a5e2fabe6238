//! A chat whose request payload carries formatted text: requests are runtime input.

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
    #[kestrion_response]
    Posted(Message),
    #[kestrion_request]
    Post(Message),
}
