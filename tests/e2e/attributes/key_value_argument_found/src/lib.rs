#[derive(KestrionAvroDecode)]
pub enum Commands {
    #[kestrion_request]
    #[next_response(Done, target = Done)]
    Start(u8),
    #[kestrion_response]
    Done,
}
